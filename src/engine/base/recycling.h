#pragma once

#include <cstddef>

namespace nutmeg::engine {

/// Memory for the small things that come and go every few frames (routine frames, the records
/// behind `Ref`), kept for reuse when freed, so that a steady game allocates nothing. Each thread
/// keeps its own blocks. Sanitized builds pass every call on to `operator new`, so that the
/// sanitizers still see each block's life.
class Recycling {
 public:
  static void* Allocate(std::size_t bytes);
  /// `bytes` is what was asked for.
  static void Free(void* block, std::size_t bytes) noexcept;
};

/// Gives a class the recycled memory: `struct Note : Recycled { ... };`
struct Recycled {
  static void* operator new(std::size_t bytes) { return Recycling::Allocate(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept {
    Recycling::Free(block, bytes);
  }
};

}  // namespace nutmeg::engine

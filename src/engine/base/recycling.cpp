#include "engine/base/recycling.h"

#include <array>
#include <new>
#include <utility>

namespace nutmeg::engine {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define NUTMEG_RECYCLES 0
#endif
#endif
#ifndef NUTMEG_RECYCLES
#define NUTMEG_RECYCLES 1
#endif

/// Blocks come in sizes of whole steps, up to the largest; larger ones are not kept.
constexpr std::size_t step = 16;
constexpr std::size_t largest = 1024;

struct FreeBlock {
  FreeBlock* next;
};

/// Set when this thread's shelves are gone, at its end; what is freed after that is not kept.
thread_local bool shelvesAreGone = false;

/// A list of free blocks for each size.
class Shelves {
 public:
  Shelves() = default;
  Shelves(const Shelves&) = delete;
  Shelves& operator=(const Shelves&) = delete;
  ~Shelves() {
    shelvesAreGone = true;
    for (FreeBlock* shelf : shelves) {
      while (shelf) ::operator delete(std::exchange(shelf, shelf->next));
    }
  }

  void* Take(std::size_t size) {
    FreeBlock*& shelf = shelves[size / step - 1];
    if (!shelf) return ::operator new(size);
    return std::exchange(shelf, shelf->next);
  }

  void Put(void* block, std::size_t size) noexcept {
    FreeBlock*& shelf = shelves[size / step - 1];
    shelf = new (block) FreeBlock{shelf};
  }

 private:
  std::array<FreeBlock*, largest / step> shelves{};
};

thread_local Shelves shelves;

std::size_t SizeOf(std::size_t bytes) { return (bytes + step - 1) / step * step; }

}  // namespace

void* Recycling::Allocate(std::size_t bytes) {
  const std::size_t size = SizeOf(bytes);
  if (!NUTMEG_RECYCLES || size == 0 || size > largest || shelvesAreGone) {
    return ::operator new(bytes);
  }
  return shelves.Take(size);
}

void Recycling::Free(void* block, std::size_t bytes) noexcept {
  const std::size_t size = SizeOf(bytes);
  if (!NUTMEG_RECYCLES || size == 0 || size > largest || shelvesAreGone) {
    return ::operator delete(block);
  }
  shelves.Put(block, size);
}

}  // namespace nutmeg::engine

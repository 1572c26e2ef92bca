#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/base.h"

namespace nutmeg::engine {

/// The bytes of a sound file. Safe on several threads at once.
class EncodedAudio {
 public:
  explicit EncodedAudio(Bytes bytes);
  EncodedAudio(const EncodedAudio&) = delete;
  EncodedAudio& operator=(const EncodedAudio&) = delete;
  ~EncodedAudio();

  /// Null when the file cannot be read. A large one is kept open instead of being read into memory,
  /// so it too may be deleted or replaced afterwards.
  static std::shared_ptr<EncodedAudio> Open(const std::string& path);

  std::int64_t Size() const { return size; }
  /// Returns how many bytes there were.
  std::size_t Read(std::int64_t offset, std::span<std::uint8_t> out) const;

 private:
  Bytes bytes;
  std::int64_t size;
  int descriptor = -1;
};

}  // namespace nutmeg::engine

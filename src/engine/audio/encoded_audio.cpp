/*
 * Gives access to the bytes of a sound file at any offset, from memory or, above 10 MiB, from a
 * descriptor that stays open until destruction. `Read` cuts each request to `size`, so both kinds
 * answer alike at the end.
 */
#include "engine/audio/encoded_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/io/files.h"

namespace nutmeg::engine {
namespace {

constexpr std::int64_t maxBytesInMemory = 10 << 20;

}  // namespace

EncodedAudio::EncodedAudio(Bytes content) : bytes(std::move(content)), size(std::ssize(bytes)) {}

EncodedAudio::~EncodedAudio() {
  if (descriptor >= 0) close(descriptor);
}

std::shared_ptr<EncodedAudio> EncodedAudio::Open(const std::string& path) {
  if (!Files::Exists(path)) return nullptr;
  auto file = std::make_shared<EncodedAudio>(Bytes());
  file->descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file->descriptor < 0) return nullptr;
  file->size = std::max<std::int64_t>(0, lseek(file->descriptor, 0, SEEK_END));
  if (file->size > maxBytesInMemory) return file;

  Bytes content(file->size);
  // The read may come up short, so the vector shrinks to what arrived and the new object takes its
  // size from that.
  content.resize(file->Read(0, content));
  return std::make_shared<EncodedAudio>(std::move(content));
}

std::size_t EncodedAudio::Read(std::int64_t offset, std::span<std::uint8_t> out) const {
  if (offset < 0 || offset >= size) return 0;
  const std::size_t count = std::min<std::size_t>(out.size(), size - offset);
  // `pread` leaves the descriptor's own position alone, so threads don't disturb each other; an
  // error, -1, counts as no bytes.
  if (descriptor >= 0) return std::max<ssize_t>(0, pread(descriptor, out.data(), count, offset));
  std::copy_n(bytes.begin() + offset, count, out.begin());
  return count;
}

}  // namespace nutmeg::engine

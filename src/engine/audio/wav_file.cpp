/*
 * Reads RIFF WAVE files as 16-bit samples. `ReadHeader` walks the chunks until it has a format it
 * knows and, after that, the data, whose length can't be counted in samples without the format.
 * `Read` then works out where a stretch lies and copies or converts it straight from the
 * `EncodedAudio`. A decoder holds just a reference to its file, which must therefore outlive it.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/audio/audio_file.h"

namespace nutmeg::engine {
namespace {

static_assert(std::endian::native == std::endian::little, "Samples are copied as they are stored.");

constexpr int integerFormat = 1;
constexpr int floatFormat = 3;
constexpr int extensibleFormat = 0xfffe;
constexpr int lowestRate = 4000;
constexpr int highestRate = 192000;
constexpr int maxChunks = 1000;

template <class T>
T NumberAt(const std::uint8_t* bytes) {
  T number;
  // Copied because `bytes` may not be aligned for a `T`, so reading through a cast pointer would
  // be undefined.
  std::memcpy(&number, bytes, sizeof number);
  return number;
}

bool HasTag(const std::uint8_t* bytes, std::string_view tag) {
  return std::memcmp(bytes, tag.data(), tag.size()) == 0;
}

class WavFile final : public AudioFile {
 public:
  explicit WavFile(std::shared_ptr<const EncodedAudio> encoded) : encoded(std::move(encoded)) {}

  bool ReadHeader() {
    // The zeros remain where the file is too short, and then the tags don't match.
    std::array<std::uint8_t, 12> head{};
    encoded->Read(0, head);
    if (!HasTag(&head[0], "RIFF") || !HasTag(&head[8], "WAVE")) return false;

    std::int64_t at = head.size();
    // A chunk may be empty and take just 8 bytes, so a large file could hold a great many; the
    // limit bounds the walk.
    for (int i = 0; i < maxChunks; ++i) {
      std::array<std::uint8_t, 8> chunk{};
      if (encoded->Read(at, chunk) < chunk.size()) break;
      at += chunk.size();
      const std::int64_t size = NumberAt<std::uint32_t>(&chunk[4]);
      if (HasTag(chunk.data(), "fmt ") && !ReadFormat(at)) break;
      if (HasTag(chunk.data(), "data") && channels > 0) {
        dataStart = at;
        // The stated size may exceed what the file still holds, so the rest of the file caps it.
        // 1000 bytes of 16-bit stereo make 1000 / 4 = 250 samples.
        samples = std::min(size, encoded->Size() - at) / (channels * width);
        break;
      }
      // Chunks are padded to an even length, so one of 5 bytes takes up 6.
      at += size + size % 2;
    }
    return samples > 0;
  }

  void Read(std::int64_t first, std::span<std::int16_t> out) const {
    // Counts single values, both channels together, and comes to 0 from the end of the clip on.
    // What lies beyond stays silent.
    const auto count = std::clamp<std::int64_t>((samples - first) * channels, 0, std::ssize(out));
    const std::int64_t offset = dataStart + first * channels * width;
    std::fill(out.begin(), out.end(), 0);
    // Floats are accepted with 4 bytes only, so 2 bytes mean integers that are already in the form
    // wanted.
    if (width == sizeof out[0]) {
      encoded->Read(offset, {reinterpret_cast<std::uint8_t*>(out.data()), count * sizeof out[0]});
      return;
    }
    Bytes stored(count * width);
    // Rounds down to whole samples when the read comes up short.
    const std::size_t found = encoded->Read(offset, stored) / width;
    for (std::size_t i = 0; i < found; ++i) out[i] = Convert(&stored[i * width]);
  }

  std::unique_ptr<AudioDecoder> NewDecoder() const override;

 private:
  bool ReadFormat(std::int64_t at) {
    std::array<std::uint8_t, 26> fields{};
    encoded->Read(at, fields);
    int format = NumberAt<std::uint16_t>(&fields[0]);
    // The extensible header keeps the actual format in the first two bytes of its sub-format, 24
    // bytes in.
    if (format == extensibleFormat) format = NumberAt<std::uint16_t>(&fields[24]);
    channels = NumberAt<std::uint16_t>(&fields[2]);
    sampleRate = NumberAt<std::int32_t>(&fields[4]);
    // Bits rounded up to whole bytes: 12 bits take 2, and 20 take 3.
    width = (NumberAt<std::uint16_t>(&fields[14]) + 7) / 8;
    isFloat = format == floatFormat;
    const bool isKnown = isFloat ? width == 4 : format == integerFormat && width >= 1 && width <= 4;
    return isKnown && (channels == 1 || channels == 2) && sampleRate >= lowestRate &&
           sampleRate <= highestRate;
  }

  std::int16_t Convert(const std::uint8_t* sample) const {
    if (isFloat) {
      const auto value = NumberAt<float>(sample);
      // Clamping lets a NaN through, and converting one to an integer is undefined.
      return std::isnan(value) ? 0
                               : static_cast<std::int16_t>(std::clamp(value, -1.f, 1.f) * 32767);
    }
    // 8-bit samples are unsigned around 128: 128 becomes 0, 0 becomes -32768 and 255 becomes
    // 32512.
    if (width == 1) return static_cast<std::int16_t>((*sample - 128) * 256);
    // The last two bytes are the highest ones, so 24 and 32 bits lose just their lowest part.
    return NumberAt<std::int16_t>(sample + width - 2);
  }

  std::shared_ptr<const EncodedAudio> encoded;
  std::int64_t dataStart = 0;
  /// Bytes to a sample.
  int width = 0;
  bool isFloat = false;
};

class WavDecoder final : public AudioDecoder {
 public:
  explicit WavDecoder(const WavFile& file) : file(file) {}

  void Read(std::int64_t first, std::span<std::int16_t> out) override { file.Read(first, out); }

 private:
  const WavFile& file;
};

std::unique_ptr<AudioDecoder> WavFile::NewDecoder() const {
  return std::make_unique<WavDecoder>(*this);
}

}  // namespace

std::unique_ptr<AudioFile> AudioFile::OpenWav(std::shared_ptr<const EncodedAudio> encoded) {
  auto file = std::make_unique<WavFile>(std::move(encoded));
  return file->ReadHeader() ? std::move(file) : nullptr;
}

}  // namespace nutmeg::engine

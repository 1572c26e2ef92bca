/*
 * Measures an MP3 file by walking over it with libmpg123, and decodes it to 16-bit samples.
 * `Mp3Stream` gives the library callbacks that read from an `EncodedAudio`. `OpenMp3` returns an
 * `Mp3File` only if `Scan` accepts it; each decoder made from that file has a stream of its own
 * but takes over the scanned index, so it can seek without another walk.
 */
#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/audio/audio_file.h"

namespace nutmeg::engine {
namespace {

/// Frames decoded ahead of a seek's target, since a frame may borrow bits from those before it.
constexpr long framesBeforeSeek = 10;

/// The decoding library, reading from an `EncodedAudio`.
class Mp3Stream {
 public:
  explicit Mp3Stream(const EncodedAudio& encoded)
      : handle(mpg123_new(nullptr, nullptr)), encoded(encoded) {
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2, 0);
    mpg123_param(handle, MPG123_PREFRAMES, framesBeforeSeek, 0);
    mpg123_replace_reader_handle(handle, &Read, &Seek, nullptr);
  }
  // The library holds `this` for its callbacks and the destructor frees `handle`, so a copy would
  // read through the first object and free the handle twice.
  Mp3Stream(const Mp3Stream&) = delete;
  Mp3Stream& operator=(const Mp3Stream&) = delete;
  ~Mp3Stream() { mpg123_delete(handle); }

  bool Open() { return mpg123_open_handle(handle, this) == MPG123_OK; }

  mpg123_handle* const handle;

 private:
  static ssize_t Read(void* self, void* out, std::size_t size) {
    auto& stream = *static_cast<Mp3Stream*>(self);
    const auto count = stream.encoded.Read(stream.offset, {static_cast<std::uint8_t*>(out), size});
    stream.offset += static_cast<off_t>(count);
    return static_cast<ssize_t>(count);
  }

  // Answers as `lseek` does, with the new offset from the start, or -1 and the old offset kept. An
  // offset past the end is accepted, and `Read` then finds no bytes there.
  static off_t Seek(void* self, off_t offset, int from) {
    auto& stream = *static_cast<Mp3Stream*>(self);
    if (from == SEEK_CUR) offset += stream.offset;
    if (from == SEEK_END) offset += stream.encoded.Size();
    return offset < 0 ? -1 : stream.offset = offset;
  }

  const EncodedAudio& encoded;
  off_t offset = 0;
};

class Mp3File final : public AudioFile {
 public:
  explicit Mp3File(std::shared_ptr<const EncodedAudio> encoded) : encoded(std::move(encoded)) {}

  /// Walks over every frame, without decoding: headers may lie about the length, or be missing.
  bool Scan() {
    Mp3Stream stream(*encoded);
    long rate = 0;
    if (!stream.Open() || mpg123_getformat(stream.handle, &rate, &channels, nullptr) != MPG123_OK ||
        mpg123_scan(stream.handle) != MPG123_OK) {
      return false;
    }
    sampleRate = static_cast<int>(rate);
    // A failure gives a negative number, which the comparison at the end turns away too. With 1152
    // samples to a frame, a file needs more than 2304.
    samples = mpg123_length(stream.handle);

    off_t* offsets = nullptr;
    std::size_t count = 0;
    mpg123_index(stream.handle, &offsets, &seekStep, &count);
    // The index belongs to the library's handle, which goes when `stream` does, so it is copied.
    seekOffsets.assign(offsets, offsets + count);
    // Other data can pass for a frame or two by chance.
    return samples > 2 * mpg123_spf(stream.handle);
  }

  std::unique_ptr<AudioDecoder> NewDecoder() const override;

  std::shared_ptr<const EncodedAudio> encoded;
  /// Where every `seekStep`th frame starts.
  std::vector<off_t> seekOffsets;
  off_t seekStep = 1;
};

class Mp3Decoder final : public AudioDecoder {
 public:
  // The stream refers to the file's `EncodedAudio`, so the file must outlive the decoder. `Voice`
  // sees to that by declaring `file` before `decoder`, which is then destroyed first.
  explicit Mp3Decoder(const Mp3File& file) : stream(*file.encoded), channels(file.channels) {
    // One output format, even if the file changes its own on the way.
    mpg123_format_none(stream.handle);
    mpg123_format(stream.handle, file.sampleRate, channels == 1 ? MPG123_MONO : MPG123_STEREO,
                  MPG123_ENC_SIGNED_16);
    stream.Open();
    mpg123_getformat(stream.handle, nullptr, nullptr, nullptr);
    // Copied because the library wants a pointer to values it could change, while the file's index
    // serves all of its decoders.
    std::vector<off_t> offsets = file.seekOffsets;
    mpg123_set_index(stream.handle, offsets.data(), file.seekStep, offsets.size());
  }

  void Read(std::int64_t first, std::span<std::int16_t> out) override {
    if (first != next) mpg123_seek(stream.handle, first, SEEK_SET);
    // Counted per channel: 4096 stereo values from 0 leave `next` at 2048. A read that goes on
    // from there needs no seek, and so doesn't decode the frames before it again.
    next = first + std::ssize(out) / channels;
    // `MPG123_NEW_FORMAT` only announces a format, so reading goes on with the rest of `out`.
    // Another result ends the loop, and what is still unfilled, as at the end of the file or after
    // an error, becomes silence.
    for (int result = MPG123_NEW_FORMAT; result == MPG123_NEW_FORMAT && !out.empty();) {
      std::size_t bytes = 0;
      result = mpg123_read(stream.handle, out.data(), out.size_bytes(), &bytes);
      out = out.subspan(bytes / sizeof out[0]);
    }
    std::fill(out.begin(), out.end(), 0);
  }

 private:
  Mp3Stream stream;
  int channels;
  std::int64_t next = 0;
};

std::unique_ptr<AudioDecoder> Mp3File::NewDecoder() const {
  return std::make_unique<Mp3Decoder>(*this);
}

}  // namespace

std::unique_ptr<AudioFile> AudioFile::OpenMp3(std::shared_ptr<const EncodedAudio> encoded) {
  auto file = std::make_unique<Mp3File>(std::move(encoded));
  return file->Scan() ? std::move(file) : nullptr;
}

}  // namespace nutmeg::engine

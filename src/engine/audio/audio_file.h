#pragma once

#include <memory>
#include <span>

#include "engine/audio/encoded_audio.h"

namespace nutmeg::engine {

/// Reads the samples of one `AudioFile`, which must outlive it. For one thread at a time.
class AudioDecoder {
 public:
  virtual ~AudioDecoder() = default;

  /// Fills `out` from sample `first` on, the channels interleaved; what cannot be read is silence.
  /// Going on where the last call ended is cheapest.
  virtual void Read(std::int64_t first, std::span<std::int16_t> out) = 0;
};

/// A sound file whose format is known. It never changes, so any thread may use it.
class AudioFile {
 public:
  virtual ~AudioFile() = default;

  /// Null when the bytes are not of that format, or hold no sample.
  static std::unique_ptr<AudioFile> OpenWav(std::shared_ptr<const EncodedAudio> encoded);
  static std::unique_ptr<AudioFile> OpenMp3(std::shared_ptr<const EncodedAudio> encoded);

  virtual std::unique_ptr<AudioDecoder> NewDecoder() const = 0;

  int sampleRate = 0;
  /// 1 or 2.
  int channels = 0;
  /// Of each channel.
  std::int64_t samples = 0;
};

}  // namespace nutmeg::engine

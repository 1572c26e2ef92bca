#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/base.h"

namespace nutmeg::engine {

class AudioClip;
class AudioFile;
class EncodedAudio;
class LoadingJob;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound, from an MP3 (gapless: time 0 is the song's first sample) or a WAV file. Its memory
/// stays bounded however long it is, and it no longer needs the file that it came from.
class AudioClip {
 public:
  /// Null when it is not audio. Safe on any thread; a song belongs in a `Job`.
  static AudioClipPtr FromBytes(Bytes encoded);
  static AudioClipPtr FromFile(const std::string& path);

  std::string name;

  int SampleRate() const;
  int Channels() const;
  /// Of each channel.
  std::int64_t Samples() const;
  /// Seconds.
  float Length() const;

  /// Passes the samples from `first` on to `take`, in order, mixed to one channel at the clip's own
  /// rate, a block at a time, until they end or it returns false. Safe on several threads at once.
  void ReadMono(std::int64_t first, const std::function<bool(std::span<const float>)>& take) const;

 private:
  friend class Voice;

  static AudioClipPtr From(const std::shared_ptr<const EncodedAudio>& encoded);

  std::shared_ptr<const AudioFile> file;
};

/// A built-in sound, by its name without ".wav" or ".mp3", read at once; null when there is none.
/// Short ones are read only once. The clip is named by the last piece of `name`.
AudioClipPtr LoadAudioClip(std::string_view name);

/// Reads a built-in sound without stalling the frame.
class AudioClipLoad {
 public:
  explicit AudioClipLoad(std::string_view name);
  ~AudioClipLoad();

  bool IsDone() const;
  /// Null until it is done, and when there is no such sound.
  AudioClipPtr Clip() const;

 private:
  AudioClipPtr clip;
  std::unique_ptr<LoadingJob> job;
};

}  // namespace nutmeg::engine

#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_file.h"

namespace nutmeg::engine {

/// Samples a second of the mixer's output, in each of its two channels.
inline constexpr int outputRate = 44100;

/// A gain that glides to each new value, so that no change clicks.
class Ramp {
 public:
  /// Output samples that a change takes.
  static constexpr int length = 192;

  explicit Ramp(float start) : value(start), target(start) {}

  void MoveTo(float newTarget) {
    if (newTarget == target) return;
    target = newTarget;
    remaining = length;
  }
  /// Moves on by one sample.
  float Next() {
    if (remaining > 0) {
      value = remaining == 1 ? target : value + (target - value) / static_cast<float>(remaining);
      --remaining;
    }
    return value;
  }
  bool RestsAt(float level) const { return remaining == 0 && value == level; }

 private:
  float value;
  float target;
  int remaining = 0;
};

/// One unbroken stretch of a clip in the mixer. The main thread decodes a short window around the
/// cursor, so that the audio thread only reads memory.
///
/// `Feed` takes the mixer's lock itself; whatever else changes or reads the cursor needs it held.
class Voice {
 public:
  /// Starts `seconds` into the clip.
  Voice(const AudioClip& clip, double seconds, bool loops);

  /// Decodes as far as the mixer can get before the next frame. Main thread only.
  void Feed(std::mutex& mixerLock);
  /// Sets the loudness to start with; in the middle of a clip it is faded in.
  void Begin(float volume);
  void Set(float volume, float pitch);
  /// Moves on, or back, by that many output samples without sounding.
  void Skip(std::int64_t outputSamples);
  /// Fades out for good.
  void End();

  /// Adds the next samples to `out`, left and right interleaved.
  void MixInto(std::span<float> out);
  /// The first channel as it was last put out, at full volume.
  void ReadLatest(std::span<float> out) const;

  bool Loops() const { return loops; }
  bool HasEnded() const;
  /// Seconds into the clip.
  double Position() const;

 private:
  std::int64_t WindowEnd() const;
  void Decode(std::int64_t first, std::span<std::int16_t> out);
  /// Whether the window holds what output from `from` to `to` needs.
  bool Covers(double from, double to) const;
  float Interpolate(double at, int channel) const;
  void MixUnchanged(std::span<float> out);
  void MixResampled(std::span<float> out);

  std::shared_ptr<const AudioFile> file;
  std::unique_ptr<AudioDecoder> decoder;
  int channels;
  bool loops;

  // Counted in the clip's samples, and on through the laps of a loop.
  double cursor;
  /// How far the cursor moves with each output sample.
  double step;
  std::int64_t windowStart = 0;
  std::vector<std::int16_t> window;

  Ramp gain{0};
  bool isEnding = false;
};

}  // namespace nutmeg::engine

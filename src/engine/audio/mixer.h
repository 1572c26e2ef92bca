#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/app/app.h"
#include "engine/audio/voice.h"

namespace nutmeg::engine {

class AudioSource;

/// Sums the voices of all sources into the sound that the host plays.
///
/// The mixer and the frames keep one time. Between frames the mixer runs on by itself, but no
/// further than the longest frame: when frames stall or the game is paused it holds, and it goes on
/// from exactly where the frames then are. A host with a clock of its own follows `Lead`.
class Mixer final : public System {
 public:
  Mixer();

  /// Fills `out` with the next samples at `outputRate`, left and right interleaved, within -1..1.
  /// For the host, on any one thread; it allocates and decodes nothing.
  void Mix(std::span<float> out);
  /// Seconds that the mixer is ahead of the current frame; nothing while it holds.
  std::optional<double> Lead() const;
  /// Takes up what the sources were told. Every frame does so before it is drawn.
  void Commit();

  void OnInput() override;
  void OnLayout() override { Commit(); }
  void OnPause(bool paused) override;

 private:
  friend class AudioSource;

  struct VoiceStart {
    double position;
    float volume, pitch;
    bool loops;
    /// Whether to leave out what the mixer has passed since the frame began, not to start late.
    bool keepsTime;
  };

  // For the sources.
  std::shared_ptr<Voice> Start(const AudioClip& clip, const VoiceStart& start);
  /// Both take the voice from its source: the first fades it out, the second lets one that started
  /// late play its last samples.
  void End(std::shared_ptr<Voice>& voice);
  void LetFinish(std::shared_ptr<Voice>& voice);

  // With the lock held.
  void Rejoin();
  /// Returns the rest of `out`.
  std::span<float> MixSome(std::span<float> out, std::int64_t samples);
  void Master(std::span<float> out);

  std::vector<AudioSource*> sources;

  /// Guards the voices and all below. The main thread holds it only to copy.
  mutable std::mutex mutex;
  std::vector<std::shared_ptr<Voice>> voices;
  // In output samples.
  std::int64_t frameTime;
  std::int64_t mixedTime;
  bool gameIsPaused;
  bool isHolding = false;
  /// Whether the frames have moved on since the hold began.
  bool mayGoOn = false;
  Ramp masterGain{1};
  float limiterGain = 1;
};

}  // namespace nutmeg::engine

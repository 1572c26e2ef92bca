#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"

namespace nutmeg::engine {

class Mixer;
class Voice;

enum class SpectrumWindow { Rectangular, Hanning, Blackman };

/// Plays a clip, and any number of one-shots beside it. It pays no heed to the time scale, is
/// silent and stands still while the game is paused, and stops when it is disabled.
class AudioSource final : public Component {
 public:
  // A change is heard from the end of the frame, without a click.
  float volume = 1;
  /// The speed, 1 as recorded.
  float pitch = 1;
  bool loop = false;

  const AudioClipPtr& Clip() const;
  /// Stops what was playing.
  void SetClip(AudioClipPtr clip);

  /// Starts from the position last set, or else from 0. Nothing without a clip.
  void Play();
  void Pause();
  /// Goes on after `Pause`; nothing otherwise.
  void UnPause();
  /// The position returns to 0.
  void Stop();
  /// Whether the clip or a one-shot sounds: false while paused, and after their ends.
  bool IsPlaying() const;

  /// Seconds into the clip, as handed to the device; it is heard `Audio::OutputLatency` later.
  /// Fine-grained: it moves with the frame times, not in the device's blocks.
  float Position() const;
  void SetPosition(float seconds);
  /// What leaves the speaker now, measured from the samples that the mixer has put out. While the
  /// clip is not being mixed it is `Position`.
  float HeardPosition() const;

  /// At `volume` times `volumeScale`.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);

  /// The magnitudes of the clip's first channel at the position, as loud as `volume` makes it, in
  /// equal bins from 0 to half the output rate. The count is a power of two.
  void GetSpectrum(std::span<float> bins, SpectrumWindow window);

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  friend class Mixer;

  /// A clip under way, as the frames count it. Its voice is what the mixer makes of that.
  struct Sound {
    AudioClipPtr clip;
    float volumeScale = 1;
    double position = 0;
    std::int64_t startFrame = -1;
    std::shared_ptr<Voice> voice;
  };

  bool CanPlay() const;
  float Speed() const;
  /// Returns whether the sound has come to its end.
  bool Advance(Sound& sound, bool loops) const;
  /// Tells the mixer how things stand.
  void Commit(Mixer& mixer);

  Sound main;
  std::vector<Sound> oneShots;
  bool mainIsUnderWay = false;
  bool positionWasSet = false;
  bool paused = false;
};

/// The sound output as a whole.
class Audio {
 public:
  /// Seconds from handing a sample to the device until it is heard.
  static float OutputLatency();
};

}  // namespace nutmeg::engine

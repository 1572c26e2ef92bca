#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace nutmeg::music {

enum class AnalysisIn : int { None = 0, Update = 1, LateUpdate = 2 };

/// Listens to the music and announces beat pulses, for things that throb with it. The level is the
/// strongest of some low bins of the spectrum; a pulse is a level above three quarters of a running
/// maximum that slowly sinks. It rests at the lowest graphics quality.
class SpectrumExtend final : public Component {
 public:
  Ref<AudioSource> audioSource;
  AnalysisIn analysis = AnalysisIn::LateUpdate;
  SpectrumWindow method = SpectrumWindow::Blackman;
  /// The number of bins in the spectrum.
  int channelValue = 2048;
  /// Half as many bins are looked at, `musicDataScale` apart.
  int spectrumQuantity = 128;
  int musicDataScale = 5;
  /// The strongest bin times this is the level.
  float sensibility = 5;
  /// Seconds of rest after a pulse. The maximum sinks in proportion to it.
  float maxInterval = 0.05f;
  /// The level while no music plays, and the floor of the maximum.
  float minValue = 1.5f;

  /// Raised just before `OnRhythmHandle`.
  Event<> OnRhythm;

  static inline ClassWide<Ref<SpectrumExtend>> instance;
  /// A pulse, with its level.
  static inline ClassWide<Event<float>> OnRhythmHandle;
  /// Every level measured from the music.
  static inline ClassWide<Event<float>> OnValueHandle;
  /// The position at each analysis, from the first second on.
  static inline ClassWide<Event<float>> OnAudioTimeChanged;

  /// One step of the detector; it calls this itself, as `analysis` says.
  void UpdateAnalysis();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  float MeasureLevel();
  /// Whether it found a pulse.
  bool Analyse();

  std::vector<float> spectrumLeftData;
  float maxValue = 0;
  float remainingTime = 0;
};

}  // namespace nutmeg::music

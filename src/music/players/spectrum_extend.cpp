/*
 * Turns the spectrum of the playing music into levels and beat pulses, raised as events. The frame
 * hook chosen by `analysis` drives `UpdateAnalysis`, which calls `Analyse` unless it is resting
 * after a pulse.
 */
#include "music/players/spectrum_extend.h"

#include <algorithm>

#include "core/settings/quality_manager.h"
#include "engine/app/time.h"

namespace nutmeg::music {
namespace {

constexpr float pulseShareOfMaximum = 0.75f;

/// Each step without a pulse lowers the maximum by this times `maxInterval`.
constexpr float sinkRate = 0.05f;

/// Seconds into the song from which pulses and the position are announced.
constexpr float firstPulseTime = 0.125f;
constexpr float firstPositionTime = 1;

}  // namespace

void SpectrumExtend::OnCreate() {
  instance = this;
  spectrumLeftData.resize(channelValue);
}

void SpectrumExtend::OnUpdate() {
  if (analysis == AnalysisIn::Update) UpdateAnalysis();
}

void SpectrumExtend::OnLateUpdate() {
  if (analysis == AnalysisIn::LateUpdate) UpdateAnalysis();
}

void SpectrumExtend::UpdateAnalysis() {
  if (core::QualityManager::quality == core::Quality::Low) return;
  if (remainingTime <= 0 && Analyse()) {
    remainingTime = maxInterval;
  } else {
    // Sinks per call, not per second, and during the rest too: by default 0.05 * 0.05 = 0.0025 a
    // step.
    maxValue = std::max(maxValue - sinkRate * maxInterval, minValue);
    remainingTime -= Time::Delta();
  }
}

float SpectrumExtend::MeasureLevel() {
  if (!audioSource || !audioSource->IsPlaying()) return minValue;
  audioSource->GetSpectrum(spectrumLeftData, method);
  float strongest = 0;
  // By default this reads bins 0, 5, 10 and so on up to 315; the second test keeps larger settings
  // inside the buffer.
  for (int i = 0; i < spectrumQuantity / 2 && i * musicDataScale < std::ssize(spectrumLeftData);
       ++i) {
    strongest = std::max(strongest, spectrumLeftData[i * musicDataScale]);
  }
  const float level = strongest * sensibility;
  OnValueHandle(level);
  return level;
}

bool SpectrumExtend::Analyse() {
  const float level = MeasureLevel();
  maxValue = std::max(maxValue, level);
  // The maximum already includes this level: at a maximum of 4 the level must exceed 3, and a new
  // positive peak is a pulse.
  const bool isPulse = level > pulseShareOfMaximum * maxValue;

  const float position = audioSource ? audioSource->Position() : 0;
  // An earlier pulse is not announced, but still starts the rest.
  if (isPulse && position >= firstPulseTime) {
    OnRhythm();
    OnRhythmHandle(level);
  }
  if (position >= firstPositionTime) OnAudioTimeChanged(position);
  return isPulse;
}

}  // namespace nutmeg::music

/*
 * Chooses a graphics level on the first frame and applies it as a resolution scale. The stored
 * preference comes first, then a guess from the device's memory. Both go through `SetQuality`, as
 * do later moves of the slider, so the scale, the log and the event stay in step. Only the
 * slider's listener writes the preference.
 */
#include "core/settings/quality_manager.h"

#include <fmt/core.h>

#include "engine/app/device.h"
#include "engine/io/preferences.h"
#include "engine/render/graphics.h"

namespace nutmeg::core {
namespace {

constexpr const char* preferenceKey = "GraphicManager";
constexpr int highestLevel = static_cast<int>(Quality::Ultra);

/// The least memory for a level, in megabytes.
struct Needs {
  Quality level;
  int systemMemory;
  int graphicsMemory;
};

// Highest level first, because the search takes the first row that fits. Both amounts must
// suffice: Android with 4096 MB of system and 800 MB of graphics memory misses `Ultra` and gets
// `High`.
constexpr Needs androidNeeds[] = {
    {Quality::Ultra, 3072, 1024}, {Quality::High, 2048, 768}, {Quality::Normal, 1024, 512}};
constexpr Needs otherNeeds[] = {
    {Quality::Ultra, 2048, 512}, {Quality::High, 1024, 256}, {Quality::Normal, 512, 128}};

Quality BestLevelFor(const DeviceInfo& device) {
  // The tables need equal lengths; otherwise the conditional would yield a pointer, which this
  // loop cannot walk.
  for (const Needs& needs : device.platform == Platform::Android ? androidNeeds : otherNeeds) {
    if (device.systemMemoryMb >= needs.systemMemory &&
        device.graphicsMemoryMb >= needs.graphicsMemory)
      return needs.level;
  }
  return Quality::Low;
}

float ResolutionScaleOf(Quality level) {
  switch (level) {
    case Quality::Low:
      return 0.85f;
    case Quality::Normal:
      return 0.9f;
    case Quality::Ultra:
      return 1;
    // `High` and `Unknown` both land here.
    default:
      return 0.95f;
  }
}

}  // namespace

void QualityManager::SetQuality(core::Quality value) {
  if (value == quality) return;
  quality = value;
  Graphics::resolutionScale = ResolutionScaleOf(value);
  Log::Info(fmt::format("ResolutionScalingFixedDPIFactor: {}", *Graphics::resolutionScale));
  OnQualityChanged(value);
}

int QualityManager::QualityInt() { return std::clamp(static_cast<int>(*quality), 0, highestLevel); }

std::string QualityManager::TAG() { return instance ? "[QualityManager] " : ""; }

void QualityManager::AutoCheckQuality() { SetQuality(BestLevelFor(Device::Info())); }

void QualityManager::Reset() {
  if (!graphicSlider) return;
  graphicSlider->SetWholeNumbers(true);
  graphicSlider->SetMinValue(0);
  graphicSlider->SetMaxValue(highestLevel);
  // If the listener is already attached, a change of value here also applies and stores the
  // highest level.
  graphicSlider->SetValue(highestLevel);
}

void QualityManager::OnFirstFrame() {
  Log::Info(fmt::format("ResolutionScalingFixedDPIFactor Default: {}", *Graphics::resolutionScale));
  // A missing preference reads as -1, and any negative number counts as missing. A stored 7 is cut
  // to 3.
  if (const int stored = Preferences::GetInt(preferenceKey, -1); stored < 0) {
    AutoCheckQuality();
  } else {
    SetQuality(static_cast<core::Quality>(std::min(stored, highestLevel)));
  }

  if (!graphicSlider) return Log::Warning(TAG() + "graphicSlider NULL");
  graphicSlider->OnChangedAction(*this, &QualityManager::OnSliderChanged);
  // The listener is already attached, so a value that differs from the slider's runs
  // `OnSliderChanged` and stores the level, even one taken from the device. An equal value tells
  // nobody, hence the separate label update.
  graphicSlider->SetValue(static_cast<float>(QualityInt()));
  UpdateLabel();
}

void QualityManager::OnSliderChanged(float value) {
  // The cast drops any fraction, and the slider's range is what keeps the level valid.
  SetQuality(static_cast<core::Quality>(static_cast<int>(value)));
  UpdateLabel();
  Preferences::SetInt(preferenceKey, QualityInt());
  Preferences::Save();
}

void QualityManager::UpdateLabel() {
  // Calling an empty `std::function` throws, so it is tested first. At level 2 the key is
  // `base_Quality_2`.
  if (qualityStatus.hasTexts && qualityStatus.hasTexts()) {
    Notify(qualityStatus.setKey, fmt::format("base_Quality_{}", QualityInt()));
  } else {
    Notify(qualityStatus.setText, std::string(NameOf(*quality)));
  }
}

}  // namespace nutmeg::core

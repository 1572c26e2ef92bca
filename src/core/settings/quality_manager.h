#pragma once

#include <string>

#include "core/settings/quality.h"
#include "core/settings/setting_controls.h"

namespace nutmeg::core {

/// The graphics quality level: the player's stored choice, or else one from the device's memory.
/// It is `Unknown` until the component's first frame.
class QualityManager final : public Component {
 public:
  /// The localised label beside the slider.
  struct Label {
    /// Whether any language texts are loaded.
    std::function<bool()> hasTexts;
    std::function<void(const std::string&)> setKey;
    std::function<void(const std::string&)> setText;
  };

  /// To change it, use `SetQuality`.
  static inline ClassWide<core::Quality> quality{core::Quality::Unknown};
  static inline ClassWide<Event<core::Quality>> OnQualityChanged;

  Label qualityStatus;
  /// Over the whole numbers 0 to 3; see `Reset`.
  Ref<SettingSlider> graphicSlider;

  static core::Quality Quality() { return quality; }
  /// Applies and announces a new level, without storing it.
  static void SetQuality(core::Quality value);
  /// The level in 0..3; `Unknown` reads as 0.
  static int QualityInt();
  /// What its log lines start with; empty without the component.
  static std::string TAG();

  /// Sets the level from the device's memory.
  void AutoCheckQuality();
  /// Gives the slider the range of the levels, and puts it at the highest.
  void Reset();

 private:
  static inline ClassWide<Ref<QualityManager>> instance;

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  void OnSliderChanged(float value);
  void UpdateLabel();
};

}  // namespace nutmeg::core

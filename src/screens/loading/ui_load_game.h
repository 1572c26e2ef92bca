#pragma once

#include <string>

#include "ui/panels/ui_animation.h"

namespace nutmeg::screens {

/// The loading screen, and the one progress value that everyone who loads a stage moves on.
class UILoadGame final : public Component {
 public:
  /// As the `process` of `Process`: one percent more.
  static constexpr float onePercentMore = -1;

  Ref<ui::UIAnimation> anim;
  // The rest is optional.
  Ref<Text> statusLabel, percentLabel;
  Ref<Image> imageTimer;
  Ref<Slider> processSlider;

  static inline ClassWide<Ref<UILoadGame>> instance;
  /// 0..1, give or take a percent.
  static inline ClassWide<float> currentProcess{0};

  static void SetStatus(const std::string& status);
  /// Moves the progress to the fraction `process` of the way from `start` to `end`.
  static void Process(float start, float end, float process, const std::string& status = {});
  static void Step(const std::string& status = {}) { Process(0, 1, onePercentMore, status); }
  /// Shows the screen, with no progress yet, or hides it.
  static void Init(bool show, Action actionOnDone = {});
  static void ResetView();
  static void Hide() { Init(false); }
  /// Whether presses go through the screen to what lies behind it. Each show stops them again.
  static void LetPressesThrough(bool through);
  /// Runs the progress back to 0. With `autoHide` it then hides the screen, and reports.
  static Routine DoRollBack(Action actionOnDone, bool autoHide, std::string status = {});

 private:
  void OnCreate() override { instance = this; }

  static void ShowBar();
  static void ShowPercent(const std::string& text);
};

}  // namespace nutmeg::screens

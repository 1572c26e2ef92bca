#pragma once

#include <string>

#include "engine/app/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "ui/panels/ui_animation.h"

namespace nutmeg::screens {

/// A button that shows how much limited-pass time the player has left. The time itself is kept in
/// the profile, in seconds, and runs down only while the widget is enabled, or between a disable
/// and the next enable within one run of the game.
class UILimitedPassCountDown final : public Component {
 public:
  Ref<Text> title;
  /// The time left, as hh:mm:ss, or `countDownStatusEndTime`.
  Ref<Text> countDownStatus;
  std::string countDownStatusEndTime = "GET NOW!";
  Ref<ui::UIAnimation> amin;
  Ref<Button> button;
  /// A click while pass time is left, and one when none is.
  Event<> onClickIsLimited, onClickIsNotLimited;

  static inline ClassWide<Ref<UILimitedPassCountDown>> instance;

  /// Seconds left; 0 without a profile, which a write then leaves alone.
  static double LimitedPassTime();
  static void SetLimitedPassTime(double seconds);
  static bool IsLimitedPass() { return LimitedPassTime() > 0; }
  static void SetTitle(const std::string& text);
  // Null without an instance.
  static Event<>* OnClickIsLimited() { return instance ? &instance->onClickIsLimited : nullptr; }
  static Event<>* OnClickIsNotLimited() {
    return instance ? &instance->onClickIsNotLimited : nullptr;
  }

  static void Show(Action onStart = {}, Action onShowComplete = {});
  static void Hide();

  /// Replaces the time left with that many minutes; it does not add to it.
  void AddMinutes(int minutes);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void AnswerClick();
  Routine CountDown();
  void UpdateStatus();

  DateTime lastDisable = Time::LocalNow();
};

}  // namespace nutmeg::screens

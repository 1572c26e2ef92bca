/*
 * Counts the pass time in the user's profile down once a second and shows it on a button. Enabling
 * the widget first charges the time spent disabled, then starts the countdown; disabling stops it
 * and notes the moment. The static methods reach the widget through `instance`, which OnCreate
 * sets, and do nothing without it, while the time itself needs just a profile.
 */
#include "screens/limited/ui_limited_pass_count_down.h"

#include <fmt/core.h>

#include <cmath>

#include "data/store/data_manager.h"
#include "engine/base/log.h"

namespace nutmeg::screens {
namespace {

constexpr int secondsAMinute = 60;
constexpr int secondsAnHour = 3600;

/// Whole hours, then minutes and seconds of 0 to 59, each of at least two digits. A second begun
/// counts, so that the label reads 00:00:00 only once the time is up.
std::string HoursMinutesSeconds(double seconds) {
  // For example, 3725.2 seconds round up to 3726, which reads 01:02:06.
  const auto whole = static_cast<long long>(std::ceil(seconds));
  return fmt::format("{:02}:{:02}:{:02}", whole / secondsAnHour,
                     whole % secondsAnHour / secondsAMinute, whole % secondsAMinute);
}

}  // namespace

double UILimitedPassCountDown::LimitedPassTime() {
  const auto user = data::DataManager::UserData();
  return user ? user->limitedPassTimeCountDown : 0;
}

void UILimitedPassCountDown::SetLimitedPassTime(double seconds) {
  if (const auto user = data::DataManager::UserData()) user->limitedPassTimeCountDown = seconds;
}

void UILimitedPassCountDown::SetTitle(const std::string& text) {
  if (instance && instance->title) instance->title->text = text;
}

void UILimitedPassCountDown::Show(Action onStart, Action onShowComplete) {
  if (instance && instance->amin) {
    instance->amin->Show(std::move(onStart), std::move(onShowComplete), true);
  }
}

void UILimitedPassCountDown::Hide() {
  if (instance && instance->amin) instance->amin->Hide();
}

void UILimitedPassCountDown::AddMinutes(int minutes) {
  // The cast comes first so that the product is computed as a double and cannot overflow an int; 2
  // minutes store 120.
  SetLimitedPassTime(static_cast<double>(minutes) * secondsAMinute);
}

void UILimitedPassCountDown::OnCreate() {
  instance = this;
  if (button) button->onClick.Add(*this, &UILimitedPassCountDown::AnswerClick);
}

void UILimitedPassCountDown::OnEnable() {
  // With 100 seconds left and 30 spent disabled, 70 remain. The result may fall below 0, which
  // counts as no time left. This must precede the countdown, whose first act is to write the
  // label.
  SetLimitedPassTime(LimitedPassTime() - (Time::LocalNow() - lastDisable));
  StartRoutine(CountDown());
}

void UILimitedPassCountDown::OnDisable() {
  StopAllRoutines();
  lastDisable = Time::LocalNow();
}

void UILimitedPassCountDown::AnswerClick() {
  // The time is checked at the click itself, so a pass that has just run out raises the other
  // event.
  IsLimitedPass() ? onClickIsLimited() : onClickIsNotLimited();
  Log::Info("UILimitedPassCountDown Click");
}

Routine UILimitedPassCountDown::CountDown() {
  // Written once: the label shows the time that was left when the widget was enabled.
  UpdateStatus();
  while (LimitedPassTime() > 0) {
    // Each second is charged before it is waited for. A remainder of 1.5 goes to 0.5 and then to
    // -0.5, where the loop ends after one last wait.
    SetLimitedPassTime(LimitedPassTime() - 1);
    co_await Seconds(1);
  }
}

void UILimitedPassCountDown::UpdateStatus() {
  if (title) title->text = "LIMITED PASS";
  if (!countDownStatus) return;
  const double left = LimitedPassTime();
  countDownStatus->text = left <= 0 ? countDownStatusEndTime : HoursMinutesSeconds(left);
}

}  // namespace nutmeg::screens

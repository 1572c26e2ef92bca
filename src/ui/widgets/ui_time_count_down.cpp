/*
 * Refreshes a countdown label once a second until the stored point in time is reached.
 * SetPointTime saves the time and starts the routine, and UpdateStatus picks the label's text,
 * stops the routine when nothing is left to count and raises OnTime. A default DateTime stands for
 * no time set.
 */
#include "ui/widgets/ui_time_count_down.h"

#include "core/helpers/date_time_converter.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/node.h"

namespace nutmeg::ui {
namespace {

constexpr const char* onTimeTextKey = "countDownStatusOnTime";

void Store(const std::string& key, std::string text) {
  Preferences::SetString(key, std::move(text));
  Preferences::Save();
}

}  // namespace

void UITimeCountDown::OnCreate() {
  OnTime.Add(*this, [] { Log::Info("NOW is the time! Do something!"); });
  if (button) button->onClick.Add(*this, &UITimeCountDown::AnswerButton);
  // A missing or unreadable entry leaves pointTime at its default, which means none.
  if (const auto stored = DateTime::Parse(Preferences::GetString(node.name))) {
    pointTime = *stored;
    Log::Info(pointTime.ToString());
  }
  UpdateStatus();
}

void UITimeCountDown::SetPointTime(DateTime value) {
  if (HasPointTime() || value == pointTime) return;
  pointTime = value;
  Store(node.name, pointTime.ToString());
  // Keeps a single routine refreshing the label. When the component is not live, OnEnable starts
  // one later.
  StopAllRoutines();
  if (IsLive()) StartRoutine(CountdownUpdate());
}

void UITimeCountDown::SetTimeFromNow(double seconds) {
  SetPointTime(Time::LocalNow().AddSeconds(seconds));
}

bool UITimeCountDown::IsTime() const { return HasPointTime() && pointTime <= Time::LocalNow(); }

void UITimeCountDown::ResetTime() {
  pointTime = {};
  UpdateStatus();
}

const std::string& UITimeCountDown::CountDownStatusOnTime() {
  std::string stored = Preferences::GetString(onTimeTextKey, "NOW Action!");
  if (!stored.empty()) countDownStatusOnTime = std::move(stored);
  return countDownStatusOnTime;
}

void UITimeCountDown::SetCountDownStatusOnTime(const std::string& text) {
  countDownStatusOnTime = text;
  Store(onTimeTextKey, text);
}

void UITimeCountDown::UpdateStatus() {
  const std::string left = core::DateTimeConverter::ToCountDown(pointTime);
  if (!left.empty()) {
    countDownStatus->text = "-" + left;
    return;
  }
  // Reached both when the time has come and when none is set; neither needs further refreshes.
  StopAllRoutines();
  if (HasPointTime()) {
    countDownStatus->text = countDownStatusOnTime;
    OnTime(pointTime);
  } else {
    countDownStatus->text = "--";
    if (hideStatusIfNotTime) countDownStatus->node.SetActive(false);
  }
}

Routine UITimeCountDown::CountdownUpdate() {
  // A reset may have hidden the label. With no time set, the first refresh can hide it again.
  countDownStatus->node.SetActive(true);
  // The refresh that finds no time left shows that, and stops this routine.
  while (true) {
    UpdateStatus();
    co_await Seconds(1);
  }
}

void UITimeCountDown::AnswerButton() {
  if (IsTime()) {
    // The time is cleared before the event, so a handler can set the next one; SetPointTime
    // ignores calls while a time is set.
    ResetTime();
    EventIsTime();
  } else {
    EventIsNotTime();
  }
}

}  // namespace nutmeg::ui

#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace nutmeg::ui {

/// Counts down to a point in local time, which it keeps in the preferences under its node's name.
class UITimeCountDown final : public Component {
 public:
  Ref<Text> countDownStatus;
  /// The label's text once the time has come.
  std::string countDownStatusOnTime = "NOW Action!";
  /// Whether the label is hidden while no time is set.
  bool hideStatusIfNotTime = true;
  /// Optional. A click raises `EventIsTime`, and clears the time, if that has come; or else
  /// `EventIsNotTime`.
  Ref<Button> button;
  Event<> EventIsNotTime, EventIsTime;
  /// Raised by each refresh that finds the time come.
  Event<DateTime> OnTime;

  /// The earliest date while none is set.
  DateTime PointTime() const { return pointTime; }
  /// Ignored while a time is set.
  void SetPointTime(DateTime value);
  // From now.
  void SetTimeInSeconds(int seconds) { SetTimeFromNow(seconds); }
  void SetTimeInMinutes(int minutes) { SetTimeFromNow(minutes * 60.0); }
  void SetTimeInHours(int hours) { SetTimeFromNow(hours * 3600.0); }
  bool IsTime() const;
  /// Clears the time, but not the stored one.
  void ResetTime();

  /// Takes the stored text, which all countdowns share, into `countDownStatusOnTime`.
  const std::string& CountDownStatusOnTime();
  void SetCountDownStatusOnTime(const std::string& text);

  void UpdateStatus();

 private:
  void OnCreate() override;
  void OnEnable() override { StartRoutine(CountdownUpdate()); }
  void OnDisable() override { StopAllRoutines(); }

  void SetTimeFromNow(double seconds);
  bool HasPointTime() const { return pointTime != DateTime(); }
  Routine CountdownUpdate();
  void AnswerButton();

  DateTime pointTime;
};

}  // namespace nutmeg::ui

#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace nutmeg::services {

enum class RewardType {
  Coin = 0,
  Diamond = 1,
  LiveInfinite = 2,
  Lives = 3,
  Skin = 4,
  Weapon = 5,
  Stage = 6
};

/// A reward timer kept in the preferences under its id, such as an hourly gift.
class NotiData {
 public:
  RewardType rewardType = RewardType::Coin;
  std::string id = "Timer";
  int hour = 0;
  int minute = 30;
  std::string title = "Hourly Gift";
  std::string description = "Let's play";
  int rewardValue = 30;
  std::string time = DateTime::From({1999, 1, 1}).ToString();

  NotiData() = default;
  NotiData(std::string id, RewardType rewardType, int rewardValue, DateTime timeClamp,
           const std::string& title, const std::string& description);

  /// When the reward can be taken. A fresh "Timer" is due in 5 minutes; one more than a day old
  /// starts again `hour` and `minute` from now.
  DateTime TimeClamp();
  void SetTimeClamp(DateTime value);
  bool IsCanClamp();

 private:
  void Store(DateTime value);

  DateTime timeClamp;
};

}  // namespace nutmeg::services

#pragma once

#include "data/records/item_data.h"

namespace nutmeg::data {

enum class RewardType : int { Coin, Diamond, LiveInfinite, Lives, Skin, Weapon, Stage };

/// One mission: an item with a reward and a number of steps. Pictures are resource names.
struct MissionData : ItemData {
  RewardType rewardType = RewardType::Coin;
  int rewardValue = 100;
  std::string rewardIconLarge;
  std::string rewardIcon;
  int currentStep = 1;
  int stepValue = 5;
  int totalStep = 5;
  bool canSkip = false;
  std::string icon;
};

}  // namespace nutmeg::data

#pragma once

#include <memory>

#include "data/records/mission_data.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nutmeg::screens {

/// One row of the mission list: what to do, how far the player is, and the reward. Every part is
/// optional.
class MissionUI final : public Component {
 public:
  /// Seconds that the bar takes to a new progress.
  static constexpr float progressTime = 0.25f;

  Ref<Text> description;
  Ref<Slider> processSlider;
  Ref<Text> processStatus;
  Ref<Text> rewardValue;
  Ref<Image> rewardIcon, rewardIconLarge;
  /// Shown once the mission is done, and while it is not and may be skipped.
  Ref<Button> clampButton, skipButton;
  std::shared_ptr<data::MissionData> data;

  /// The share of the current step that is done: the uses counted over the uses that the steps so
  /// far ask for. 1 or more is done; a mission that asks for nothing is done.
  static float Progress(const data::MissionData& mission);

  void FillData(std::shared_ptr<data::MissionData> missionData);

 private:
  void ShowReward(const data::MissionData& mission);
  void ShowProgress(float progress);
};

/// The list that would hold the missions. Nothing fills it.
class UIMissionManager final : public Component {};

}  // namespace nutmeg::screens

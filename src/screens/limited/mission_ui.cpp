/*
 * Fills a mission row from its record. FillData is the entry point: it computes the progress share
 * once and uses it for the bar, the percentage and the choice of button, so that they agree.
 */
#include "screens/limited/mission_ui.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/render/sprite.h"

namespace nutmeg::screens {
namespace {

std::string Percent(float fraction) {
  // Rounded down, so that 100% is not shown early: 29 of 30 reads 96%.
  return fmt::format("{}%", static_cast<int>(std::floor(fraction * 100)));
}

/// Shows the picture of that name, if the mission has one and the row a place for it.
bool ShowPicture(Image* image, const std::string& name) {
  if (!image || name.empty()) return false;
  image->sprite = LoadSprite(name);
  return true;
}

}  // namespace

float MissionUI::Progress(const data::MissionData& mission) {
  const int asked = mission.stepValue * mission.currentStep;
  // With a stepValue of 10 at currentStep 3, a count of 12 gives 12 / 30 = 0.4. The result is not
  // capped: a count of 36 gives 1.2.
  return asked <= 0 ? 1.f : static_cast<float>(mission.count) / static_cast<float>(asked);
}

void MissionUI::FillData(std::shared_ptr<data::MissionData> missionData) {
  data = std::move(missionData);
  if (!data) return;
  if (description) description->text = data->description;
  ShowReward(*data);
  const float progress = Progress(*data);
  ShowProgress(progress);
  if (clampButton) clampButton->node.SetActive(progress >= 1);
  if (skipButton) skipButton->node.SetActive(progress < 1 && data->canSkip);
}

void MissionUI::ShowReward(const data::MissionData& mission) {
  if (rewardValue && ShowPicture(rewardIcon.Get(), mission.rewardIcon)) {
    rewardValue->text = fmt::format("{}", mission.rewardValue);
  }
  ShowPicture(rewardIconLarge.Get(), mission.rewardIconLarge);
}

void MissionUI::ShowProgress(float progress) {
  if (!processSlider || !processStatus) return;
  const auto settle = [this, progress] {
    processSlider->SetValue(progress);
    processStatus->text = Percent(progress);
  };
  // With no distance to cover there is nothing to animate, but the label must still be written, as
  // on a first fill at 0.
  if (processSlider->Value() == progress) {
    settle();
    return;
  }
  TweenValue(*this, processSlider->Value(), progress, progressTime, [this](float value) {
    processStatus->text = Percent(value);
  }).OnComplete(settle);
}

}  // namespace nutmeg::screens

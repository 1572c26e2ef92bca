/*
 * Moves the run's progress bar and its star marks in answer to GameStatistics events. A new total
 * goes to Init, which rescales the bar and lays out the marks; values go to SetProcess and star
 * counts to SetCheckPoint. The first frame fixes the two resting places between which Show and
 * Hide slide the bar, so it has to come before either call.
 */
#include "screens/in_game/ui_process.h"

#include <algorithm>
#include <array>

#include "core/helpers/transform_extend.h"
#include "data/statistics/game_statistics.h"
#include "engine/base/log.h"
#include "engine/tween/node_tweens.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::screens {
namespace {

using data::GameStatistics;
using ui::UIAnimStatus;

constexpr std::array starSteps{0.3f, 0.6f, 1.f};
constexpr float markPulse = 1.1f;

// In seconds.
constexpr float markPulseTime = 0.125f;
constexpr float markPulseDelay = 0.1f;
constexpr float slideTime = 0.125f;
constexpr float slideInDelay = 0.125f;

}  // namespace

Node* UIProcess::ProcessTransformHandle() {
  return instance ? instance->processTransformHandle.Get() : nullptr;
}

std::vector<Ref<Node>> UIProcess::CheckPointDefault() {
  return instance ? instance->checkPointDefault : std::vector<Ref<Node>>();
}

std::vector<Ref<Node>> UIProcess::CheckPointComplete() {
  return instance ? instance->checkPointComplete : std::vector<Ref<Node>>();
}

void UIProcess::OnCreate() {
  instance = this;
  GameStatistics::OnProcessChanged.Add(*this, [this](float value) { SetProcess(value, 0); });
  GameStatistics::OnTotalProcessChanged.Add(*this, [this](float total) { Init(total, starSteps); });
  GameStatistics::OnStarsChanged.Add(*this, [this](int stars) {
    // Stars count from 1 and marks from 0, so two stars light marks 0 and 1; a count of 0 changes
    // nothing.
    if (stars > 0) SetCheckPoint(stars - 1, markPulseTime);
  });
}

void UIProcess::OnFirstFrame() {
  node.SetAnchoredPosition(ui::UIManager::UIContainer().AnchoredPosition());
  if (!processSlider) return;
  Node& bar = processSlider->node;
  // The bar's laid-out place must be saved in showPos before the next line moves the bar to
  // hidePos, or it would be lost.
  showPos->SetAnchoredPosition(bar.AnchoredPosition());
  bar.SetAnchoredPosition(hidePos->AnchoredPosition());
  bar.SetActive(false);
}

void UIProcess::Init(float maxValue, std::span<const float> checkPointSteps) {
  if (!processSlider) return Log::Error("processSlider NULL");
  processSlider->maxValue = maxValue;
  processSlider->SetValue(0);
  currentCheckPoint = -1;
  if (checkPointSteps.empty()) return;
  if (checkPointDefault.empty() || checkPointComplete.empty()) {
    return Log::Error("checkPointDefault NULL");
  }

  CheckPointPosList.clear();
  checkPointValueList.clear();
  // The shorter of the two lists sets how many marks are placed, and checkPointComplete needs at
  // least that many entries, since at() throws past its end. With starSteps, a total of 200 gives
  // values of about 60, 120 and 200.
  for (std::size_t i = 0; i < std::min(checkPointDefault.size(), checkPointSteps.size()); ++i) {
    Node& mark = *checkPointDefault[i];
    const Vec2 place(checkPointSteps[i], 0.5f);
    mark.SetAnchors(place, place);
    mark.SetActive(isShowCheckPoints);
    checkPointComplete.at(i)->SetActive(false);
    // Read after the anchors are set, since they decide where the mark lies.
    CheckPointPosList.push_back(mark.Position());
    checkPointValueList.push_back(checkPointSteps[i] * maxValue);
  }
}

void UIProcess::SetProcess(float endValue, float timeAnimation) {
  if (endValue == lastProcess || !processSlider) return;
  lastProcess = endValue;
  Slider& bar = *processSlider;
  if (timeAnimation <= 0) return bar.SetValue(endValue);
  Animate(
      bar, [&bar] { return bar.Value(); }, [&bar](float value) { bar.SetValue(value); }, endValue,
      timeAnimation);
}

void UIProcess::SetCheckPoint(int checkPoint, float timeAnimation) {
  if (checkPoint == currentCheckPoint || !isShowCheckPoints) return;
  currentCheckPoint = checkPoint;
  for (int i = 0; i < std::ssize(checkPointComplete); ++i) {
    checkPointComplete[i]->SetActive(i <= checkPoint);
  }
  // An index past the last mark has lit them all and a negative one has hidden them; neither has a
  // mark to pulse.
  if (checkPoint < 0 || checkPoint >= std::ssize(checkPointDefault)) return;
  core::TransformExtend::DoScale(checkPointDefault[checkPoint], 1, markPulse, timeAnimation,
                                 markPulseDelay, true);
}

void UIProcess::Show(Action actionOnDone) {
  // The exchange records the new state and tests the old one together, so a repeated call returns
  // without moving the bar or running its action.
  if (std::exchange(status, UIAnimStatus::IsShow) == UIAnimStatus::IsShow) return;
  Node& bar = processSlider->node;
  // A hide still running would switch the bar off at its end, so it is stopped before the bar is
  // activated.
  KillTweens(bar);
  bar.SetActive(true);
  bar.SetAnchoredPosition(hidePos->AnchoredPosition());
  MoveAnchored(bar, showPos->AnchoredPosition(), slideTime)
      .After(slideInDelay)
      .OnComplete(std::move(actionOnDone));
}

void UIProcess::Hide(Action actionOnDone) {
  if (std::exchange(status, UIAnimStatus::IsHide) == UIAnimStatus::IsHide) return;
  Node& bar = processSlider->node;
  KillTweens(bar);
  MoveAnchored(bar, hidePos->AnchoredPosition(), slideTime).OnComplete([&bar, actionOnDone] {
    Notify(actionOnDone);
    bar.SetActive(false);
  });
}

}  // namespace nutmeg::screens

/*
 * Drives the loading screen from one shared fraction, currentProcess. Process sets it or nudges it
 * and then redraws the bar and the labels, and DoRollBack takes it back to 0 over several frames.
 * The functions are static and reach the widgets through the instance that OnCreate stores.
 */
#include "screens/loading/ui_load_game.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"

namespace nutmeg::screens {
namespace {

constexpr float onePercent = 0.01f;
/// The share of the progress that a roll-back takes away in each frame.
constexpr float rollBackShare = 0.1f;
constexpr float growTime = 0.25f;

}  // namespace

void UILoadGame::SetStatus(const std::string& status) {
  if (instance && instance->statusLabel) instance->statusLabel->text = status;
}

void UILoadGame::ShowPercent(const std::string& text) {
  if (instance->percentLabel) instance->percentLabel->text = text;
}

void UILoadGame::ShowBar() {
  if (instance->imageTimer) instance->imageTimer->fillAmount = currentProcess;
  if (instance->processSlider) instance->processSlider->SetValue(currentProcess);
}

void UILoadGame::Process(float start, float end, float process, const std::string& status) {
  // Halfway from 0.2 to 0.6 gives 0.4, shown as "40"; onePercentMore moves 0.4 on to 0.41 and
  // ignores start and end.
  currentProcess =
      process == onePercentMore ? currentProcess + onePercent : start + (end - start) * process;
  if (currentProcess < 0) return;
  ShowBar();
  const int percent = static_cast<int>(currentProcess * 100);
  // At 100 the label keeps its last number, while the bar still fills up.
  if (percent < 100) ShowPercent(std::to_string(percent));
  SetStatus(status.empty() ? "Processing... please wait!" : status);
}

void UILoadGame::Init(bool show, Action actionOnDone) {
  // Hiding leaves the progress as it stands; the next show resets it.
  if (!show) return instance->anim->Hide(std::move(actionOnDone));
  Scale(instance->node, 1.f, growTime);
  LetPressesThrough(false);
  ResetView();
  instance->anim->Show({}, std::move(actionOnDone), /*playback=*/true);
}

void UILoadGame::LetPressesThrough(bool through) {
  instance->node.GetOrAdd<CanvasGroup>().blocksPointer = !through;
}

void UILoadGame::ResetView() {
  currentProcess = 0;
  ShowBar();
  ShowPercent("0");
  SetStatus("");
}

Routine UILoadGame::DoRollBack(Action actionOnDone, bool autoHide, std::string status) {
  while (currentProcess > 0) {
    // From 0.5 a frame takes 0.05. Below 0.1 the fixed 0.01 is the larger step, so the loop
    // reaches 0 instead of shrinking by ever smaller tenths.
    currentProcess = currentProcess - std::max(currentProcess * rollBackShare, onePercent);
    if (currentProcess >= 0) {
      ShowBar();
      ShowPercent(std::to_string(std::lround(currentProcess * 100)));
      if (!status.empty()) SetStatus(status);
    } else {
      ShowPercent("!?");
    }
    co_await NextFrame();
  }
  // Here an empty status clears the label, which the loop left alone.
  SetStatus(status);
  if (!autoHide) co_return;
  // Going to the menu hides the screen too, and a hidden panel does not call back.
  const Ref<ui::UIAnimation> panel = instance->anim;
  while (panel->IsAnimation()) co_await NextFrame();
  if (panel->Status() == ui::UIAnimStatus::IsHide) {
    Notify(actionOnDone);
  } else {
    Init(false, std::move(actionOnDone));
  }
}

}  // namespace nutmeg::screens

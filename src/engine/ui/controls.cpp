/*
 * Turns pointer input into clicks, switches and slider values, and works out how a control looks
 * while pressed. The press is not stepped each frame: its depth is computed from the time of the
 * last change whenever it is asked for. Toggles and sliders send their changes through one method
 * each that also updates the visible parts, and listeners are told after that.
 */
#include "engine/ui/controls.h"

#include "engine/ui/canvas.h"
#include "engine/ui/projection.h"
#include "engine/ui/ui_system.h"

namespace nutmeg::engine {
namespace {

constexpr float dimmedAlpha = 0.45f;
constexpr float pressSeconds = 0.05f;
constexpr float releaseSeconds = 0.12f;

}  // namespace

bool Control::IsInteractable() const {
  // Starts at the control's own node, and one group that is off anywhere above is enough.
  for (const Node* above = &node; above; above = above->Parent()) {
    const auto* group = above->GetLive<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return interactable;
}

void Control::ShowHeld(bool value) {
  // Read before the other two fields change, because it depends on both. A press let go after
  // 0.025 s is at depth 0.5, and so rises in 0.06 s instead of jumping to the bottom first.
  depthAtChange = PressDepth();
  changedAt = UiSystem::Current().Now();
  held = value && IsInteractable();
}

float Control::DrawnScale() const { return Lerp(1.f, pressedScale, PressDepth()); }

float Control::DrawnAlpha() const { return interactable || IsOnlyShown() ? 1 : dimmedAlpha; }

float Control::PressDepth() const {
  if (!held && depthAtChange == 0) return 0;
  const auto elapsed = static_cast<float>(UiSystem::Current().Now() - changedAt);
  return Clamp01(depthAtChange + (held ? elapsed / pressSeconds : -elapsed / releaseSeconds));
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) onClick();
}

void Toggle::SetOn(bool value) { Change(value, true); }

void Toggle::SetOnSilently(bool value) { Change(value, false); }

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  const bool mustStayOn = isOn && group && !group->allowSwitchOff;
  if (IsInteractable() && !mustStayOn) SetOn(!isOn);
}

void Toggle::Change(bool value, bool announce) {
  // The rest runs even for an unchanged value, which is how enabling refreshes the marks and the
  // group. In a group the other toggle is switched off first, so its listeners hear of it before
  // this one's do.
  const bool changed = std::exchange(isOn, value) != value;
  if (onMark) onMark->SetActive(isOn);
  if (offMark) offMark->SetActive(!isOn);
  if (isOn && group) {
    Toggle* other = std::exchange(group->switchedOn, this);
    // The remembered toggle may have moved to another group since; then it is left as it is.
    if (other && other != this && other->group.Get() == group.Get()) other->Change(false, announce);
  }
  if (changed && announce) onValueChanged(value);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueSilently(newValue);
  // Compared after rounding and clamping, so pushing against a limit raises nothing.
  if (value != before) onValueChanged(value);
}

void Slider::SetValueSilently(float newValue) {
  if (wholeNumbers) newValue = std::round(newValue);
  // A value that is not a number fails the comparison and becomes minValue.
  value = newValue > minValue ? std::min(newValue, maxValue) : minValue;
  PlaceParts();
}

float Slider::NormalizedValue() const {
  return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::MoveTo(Vec2 screen) {
  const auto local = ScreenToLocal(node, screen);
  const Rect track = node.LocalRect();
  if (!local || track.size.x <= 0 || !IsInteractable()) return;
  // On a track from -100 with a width of 200, a pointer at 50 gives 0.75 of the range.
  SetValue(Lerp(minValue, maxValue, (local->x - track.position.x) / track.size.x));
}

void Slider::PlaceParts() {
  const float share = NormalizedValue();
  // Only the horizontal anchors move; the vertical ones are written back as they were.
  if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace nutmeg::engine

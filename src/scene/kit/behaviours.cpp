/*
 * Per-frame behaviour of the kit's widgets. `HugText` and `SwitchMotion` work in the late update,
 * following a text or toggle that may have changed earlier in the frame, while `Spin` and
 * `Breathe` simply run on.
 */
#include "scene/kit/behaviours.h"

#include <algorithm>
#include <cmath>

#include "engine/app/time.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_system.h"
#include "music/players/sound_manager.h"

namespace nutmeg::scene {
namespace {

constexpr float breathSeconds = 1.4f;
constexpr float breathDepth = 0.035f;
constexpr float switchSeconds = 0.14f;
/// Spare width, so that rounding never shrinks a text that was measured to fit.
constexpr float textSlack = 2;

}  // namespace

void ClickSound::OnPointerClick(const PointerEvent& /*event*/) {
  const auto* control = node.Get<Control>();
  if (!control || control->IsInteractable()) music::SoundManager::Play("sfx_click");
}

// Each active sibling costs its width and one spacing. In a row 300 wide without padding, an icon
// of 30 and a gap of 8.64 leave 261.36.
float HugText::Room() const {
  const Node& row = *node.Parent();
  const auto& layout = *row.Get<LineLayoutGroup>();
  float room = row.Size().x - layout.padding.left - layout.padding.right;
  for (const auto& sibling : row.Children()) {
    if (sibling.get() != &node && sibling->IsActive()) room -= sibling->Size().x + layout.spacing;
  }
  return room;
}

void HugText::OnLateUpdate() {
  Text& label = *node.Get<Text>();
  const float room = Room();
  if (label.text == fittedText && room == fittedRoom) return;
  fittedText = label.text;
  fittedRoom = room;
  node.SetSize({room, node.Size().y});
  // In a room of 300, a text of 120 gets 122, and one of 299 gets 300.
  node.SetSize({std::min(label.PreferredSize().x + textSlack, room), node.Size().y});
}

void Spin::OnUpdate() {
  node.SetLocalEuler({0, 0, node.LocalEuler().z - degreesASecond * UiSystem::Delta()});
}

void Breathe::OnUpdate() {
  const auto phase = static_cast<float>(std::fmod(Time::UnscaledNow() / breathSeconds, 1));
  node.SetLocalScale(Vec3(1 + breathDepth * std::sin(2 * pi * phase)));
}

void SwitchMotion::OnLateUpdate() {
  const float wanted = toggle->IsOn() ? 1 : 0;
  const float step = UiSystem::Delta() / switchSeconds;
  // A negative position jumps straight to the toggle's state, so enabling never plays the slide.
  // Otherwise it moves by at most one step: a frame of 0.035 seconds covers a quarter of the way.
  position = position < 0 ? wanted : std::clamp(wanted, position - step, position + step);
  knob->SetAnchoredPosition({Lerp(-travel, travel, Eased(Ease::InOutQuad, position)), 0});
  light->color.a = position;
}

}  // namespace nutmeg::scene

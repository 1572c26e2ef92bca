#include "engine/ui/scroll_rect.h"

#include <glm/common.hpp>

#include "engine/ui/projection.h"
#include "engine/ui/ui_system.h"

namespace nutmeg::engine {
namespace {

/// Units a second that a fling loses each second, so that it ends instead of creeping on.
constexpr float friction = 300;
/// Seconds over which the finger's speed is averaged.
constexpr float speedMemory = 0.05f;
/// A press on content that moves faster than this, in units a second, only stops it.
constexpr float catchSpeed = 250;
/// The share of a pull beyond an end that the content follows at first.
constexpr float give = 0.55f;
/// The spring rests once it is this near its end, in units.
constexpr float restDistance = 0.1f;

/// How far the content follows a pull beyond an end: never as far as the viewport is long.
float Stretched(float pull, float viewLength) {
  return pull * give * viewLength / (std::abs(pull) * give + viewLength);
}

/// The pull that `Stretched` turns into `stretch`.
float PullFor(float stretch, float viewLength) {
  return stretch * viewLength / (give * std::max(viewLength - std::abs(stretch), 1.f));
}

}  // namespace

Vec2 ScrollRect::NormalizedPosition() const {
  Vec2 result(0);
  if (!content) return result;
  const Range range = Travel();
  const Vec2 length = range.high - range.low;
  const Vec2 travelled = range.high - content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (length[axis] > 0) result[axis] = Clamp01(travelled[axis] / length[axis]);
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  const Range range = Travel();
  Vec2 place = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis) || range.high[axis] > range.low[axis]) {
      place[axis] = Lerp(range.high[axis], range.low[axis], position[axis]);
    }
  }
  velocity = Vec2(0);
  MoveContent(place);
}

bool ScrollRect::CatchMotion() {
  return glm::length(std::exchange(velocity, Vec2(0))) > catchSpeed;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!content) return;
  dragging = true;
  velocity = draggedThisFrame = Vec2(0);
  pointer = event.pressPosition;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!dragging || !content) return;
  const auto from = ScreenToLocal(*content->Parent(), std::exchange(pointer, event.position));
  const auto to = ScreenToLocal(*content->Parent(), pointer);
  if (!from || !to) return;
  const Range range = Travel();
  const Vec2 before = content->AnchoredPosition();
  Vec2 place = before;
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis)) place[axis] = Pulled(axis, before[axis], (*to - *from)[axis], range);
  }
  draggedThisFrame += place - before;
  MoveContent(place);
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) { dragging = false; }

void ScrollRect::OnUpdate() {
  const float seconds = UiSystem::Delta();
  if (!content || seconds <= 0) return;
  Vec2 place = content->AnchoredPosition();
  const bool movedByOthers = leftAt && *leftAt != place;
  if (dragging) {
    const Vec2 speed = std::exchange(draggedThisFrame, Vec2(0)) / seconds;
    velocity = Lerp(speed, velocity, std::exp(-seconds / speedMemory));
  } else if (movedByOthers) {
    velocity = Vec2(0);
  } else {
    const Range range = Travel();
    for (int axis = 0; axis < 2; ++axis) place[axis] = Coasted(axis, place[axis], range, seconds);
  }
  MoveContent(place);
}

void ScrollRect::OnDisable() {
  dragging = false;
  velocity = Vec2(0);
  leftAt.reset();
}

ScrollRect::Range ScrollRect::Travel() const {
  const Node& view = viewport ? *viewport : node;
  const Node& frame = *content->Parent();
  const auto inFrame = [&](Vec2 corner) {
    if (&view == &frame) return corner;
    return Vec2(frame.InverseTransformPoint(view.TransformPoint(Vec3(corner, 0))));
  };
  const Vec2 viewLow = inFrame(view.LocalRect().Min());
  const Vec2 viewSize = inFrame(view.LocalRect().Max()) - viewLow;
  // Content smaller than the viewport rests where its pivot says.
  const Vec2 size = glm::max(content->Size() * Vec2(content->LocalScale()), viewSize);
  const Vec2 anchors =
      content->AnchorMin() + (content->AnchorMax() - content->AnchorMin()) * content->Pivot();
  const Vec2 anchor = frame.LocalRect().position + frame.Size() * anchors;
  const Vec2 high = viewLow + content->Pivot() * size - anchor;
  return {high - (size - viewSize), high, glm::max(viewSize, 1.f)};
}

float ScrollRect::Pulled(int axis, float place, float pull, const Range& range) const {
  if (movement == Movement::Unrestricted) return place + pull;
  if (movement == Movement::Clamped) return range.Nearest(axis, place + pull);
  const float viewLength = range.viewSize[axis];
  const float from = range.Nearest(axis, place);
  const float unresisted = from + PullFor(place - from, viewLength) + pull;
  const float to = range.Nearest(axis, unresisted);
  return to + Stretched(unresisted - to, viewLength);
}

float ScrollRect::Coasted(int axis, float place, const Range& range, float seconds) {
  float& speed = velocity[axis];
  if (!Scrolls(axis)) {
    speed = 0;
    return place;
  }
  const float end = range.Nearest(axis, place);
  if (movement == Movement::Elastic && end != place) {
    place = SmoothDamp(place, end, speed, elasticity, seconds);
    if (std::abs(place - end) > restDistance) return place;
    speed = 0;
    return end;
  }
  const float slowed = std::abs(speed) * std::pow(decelerationRate, seconds) - friction * seconds;
  speed = inertia && slowed > 0 ? std::copysign(slowed, speed) : 0;
  place += speed * seconds;
  if (movement != Movement::Clamped || range.Nearest(axis, place) == place) return place;
  speed = 0;
  return range.Nearest(axis, place);
}

void ScrollRect::MoveContent(Vec2 place) {
  content->SetAnchoredPosition(place);
  leftAt = place;
}

}  // namespace nutmeg::engine

/*
 * Places a line by giving its node a length, an angle and a midpoint worked out from two ends.
 * SetPoint runs these three steps, and the subclasses supply the length, one in world units on a
 * sprite, the other in UI units on a rectangle.
 */
#include "ui/widgets/lines.h"

#include <cmath>

#include "core/helpers/sprite_renderer_extend.h"
#include "core/helpers/transform_extend.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::ui {

void Line::UpdateValue() {
  if (pointFrom && pointTo) SetPoint(pointFrom->Position(), pointTo->Position());
}

void Line::SetPoint(Vec3 from, Vec3 to) {
  UpdateSize(from, to);
  UpdateAngle(from, to);
  UpdatePosition(from, to);
}

void Line::UpdateAngle(Vec3 from, Vec3 to) {
  // From (0, 0) to (3, 3) this gives 45 degrees.
  core::TransformExtend::SetRotation2D(node, Degrees(std::atan2(to.y - from.y, to.x - from.x)));
}

void Line::UpdatePosition(Vec3 from, Vec3 to) { node.SetPosition((from + to) / 2.f); }

void LineScript::OnCreate() { sprite = node.Get<SpriteRenderer>(); }

void LineScript::UpdateValue() {
  Line::UpdateValue();
  if (pointFrom && pointTo) SetColor(color);
}

void LineScript::UpdateSize(Vec3 from, Vec3 to) {
  core::SpriteRendererExtend::SetSize(*sprite, glm::length(Vec2(to - from)), width);
}

void LineRectScript::OnLateUpdate() {
  // In the first frames the screen has not been measured yet.
  if (ratio == 0) UpdateRatio();
  UpdateValue();
}

void LineRectScript::UpdateSize(Vec3 from, Vec3 to) {
  // Ends 3 apart in x and 4 in y, at a ratio of 108, give 540; depth does not count.
  length = ratio * glm::length(Vec2(to - from));
  node.SetSize({length, width});
}

void LineRectScript::UpdateRatio() {
  const float height = UIManager::uiScreenRect.has_value() ? UIManager::uiScreenRect->size.y : 0;
  // The orthographic size is half the height in view: 1080 UI units over a size of 5 give 108. An
  // unmeasured screen gives 0, which makes OnLateUpdate try again.
  ratio = camera ? height / (2 * camera->orthographicSize) : 1;
}

}  // namespace nutmeg::ui

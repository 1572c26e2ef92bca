/*
 * Supplies the y-axis geometry of the carousel for rows, with band edges that are read from the
 * markers again on each `FollowMarkers`. An empty list glides its content to the centre marker
 * instead of snapping.
 */
#include "ui/lists/ui_scroll_snap_vertical.h"

#include <cmath>

namespace nutmeg::ui {
namespace {

constexpr float defaultReachInRows = 3;
/// How far it may run past an end, for each unit of `deltaToSnap`.
constexpr float overrunAllowance = 50;
constexpr float emptyListSeconds = 0.125f;

}  // namespace

UIScrollSnapVertical::UIScrollSnapVertical()
    : UIScrollSnap(
          {.axis = Axis::Y, .settleFactor = 1000, .buttonTime = 0, .skipsNeutralLimits = false}) {}

void UIScrollSnapVertical::UpdateLayout() {
  UIScrollSnap::UpdateLayout();
  if (items.empty() && centerTransform) {
    MoveAnchored(*contentRect, Axis::Y, centerTransform->Position().y, emptyListSeconds);
  }
}

void UIScrollSnapVertical::OrderChild() {
  const int count = std::min(verticalLayoutGroup->node.ChildCount(), node.ChildCount());
  // Moving the first child to ever lower places reverses them: A B C becomes B C A, then C B A.
  for (int place = count - 1; place > 0; --place) node.Child(0).SetSiblingIndex(place);
  verticalLayoutGroup->Apply();
}

bool UIScrollSnapVertical::FollowMarkers() {
  const Vec2 before(topY, bottomY);
  topY = topTransform ? topTransform->Position().y : pitch * defaultReachInRows;
  bottomY = bottomTransform ? bottomTransform->Position().y : pitch * -defaultReachInRows;
  return UIScrollSnap::FollowMarkers() || before != Vec2(topY, bottomY);
}

UIScrollSnap::Overrun UIScrollSnapVertical::OverrunAt(float contentPosition) const {
  // With `deltaToSnap` 1, pitch 100 and span 200, row 0 rests at 50, so the limits are 0 and 300.
  const float allowance = deltaToSnap * overrunAllowance;
  const float pastFirst = contentPosition - RestingPlace(0);
  if (pastFirst < -allowance) return Overrun::BeforeFirst;
  return pastFirst - span > allowance ? Overrun::AfterLast : Overrun::None;
}

std::optional<UIScrollSnap::Falloff> UIScrollSnapVertical::FalloffAt(float offset) const {
  const float y = center - offset;
  if (y > topY || y < bottomY) return {};
  // Strength can fall to 0 or below inside the band when the centre is not at height 0, or when a
  // reach is 0; such rows are hidden.
  const float strength = 1 - std::abs(Share(offset, offset < 0 ? topY : bottomY));
  return Falloff{strength, topY == 0 ? 0 : -offset / topY, strength > 0};
}

}  // namespace nutmeg::ui

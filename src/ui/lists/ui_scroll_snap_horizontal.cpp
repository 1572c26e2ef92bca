/*
 * Supplies the x-axis geometry of the carousel: where each page rests, when the row has run past
 * an end, and how pages fade across the band. Dots are added and removed along with the items, and
 * each snap switches on the current item's dot. With `useFastSwipe`, the end of a drag becomes a
 * step of one page or a return to the current one.
 */
#include "ui/lists/ui_scroll_snap_horizontal.h"

#include <cmath>

#include "ui/lists/ui_dots_indicator.h"

namespace nutmeg::ui {
namespace {

constexpr float defaultReachInItems = 3;
/// The `extraTime` of turning a page.
constexpr float pageTime = 0.25f;

}  // namespace

UIScrollSnapHorizontal::UIScrollSnapHorizontal()
    : UIScrollSnap({.axis = Axis::X,
                    .settleFactor = 10000,
                    .buttonTime = pageTime,
                    .skipsNeutralLimits = true}) {}

// The base goes first because the bounds are computed from `pitch` and `center`. A later change of
// pitch leaves the band as it is.
void UIScrollSnapHorizontal::OnCreate() {
  UIScrollSnap::OnCreate();
  const auto bound = [this](const Node* marker, float side) {
    return marker && centerTransform ? marker->Position().x + center
                                     : pitch * defaultReachInItems * side;
  };
  rightX = bound(rightTransform, 1);
  leftX = bound(leftTransform, -1);
}

void UIScrollSnapHorizontal::OnItemAdded() {
  if (!dotHelper) return;
  // A dot leads to the item in its own place in the row, however the list changes later.
  const int place = dotHelper->ItemsLength();
  AddDot(*dotHelper, *this, [this, place] { ScrollTo(place); });
}

void UIScrollSnapHorizontal::RemoveChild(int index, bool destroy) {
  const int before = ItemsLength();
  UIScrollSnap::RemoveChild(index, destroy);
  // A dot goes only if the list really became shorter. It is the last one, whichever item went,
  // because dots lead to places.
  if (dotHelper && ItemsLength() < before) {
    dotHelper->RemoveChild(dotHelper->ItemsLength() - 1, destroy);
  }
}

void UIScrollSnapHorizontal::RemoveAllChildren(bool destroy) {
  UIScrollSnap::RemoveAllChildren(destroy);
  if (dotHelper) dotHelper->RemoveAllChildren(destroy);
}

float UIScrollSnapHorizontal::RestingPlace(int index) const {
  // With content 300 wide and spacing 20, the pitch is 320, the first term is 0 and item 2 rests
  // at -640.
  return (contentRect->Size().x - pitch + layoutGroupSpacing) / 2 - pitch * index;
}

UIScrollSnap::Overrun UIScrollSnapHorizontal::OverrunAt(float contentPosition) const {
  if (contentPosition > pitch / 2) return Overrun::BeforeFirst;
  return -contentPosition - span > pitch / 2 ? Overrun::AfterLast : Overrun::None;
}

std::optional<UIScrollSnap::Falloff> UIScrollSnapHorizontal::FalloffAt(float offset) const {
  if (offset > rightX || offset < leftX) return {};
  return Falloff{1 - std::abs(Share(offset, offset > 0 ? rightX : leftX)), Share(offset, rightX)};
}

void UIScrollSnapHorizontal::OnSnapping() {
  if (auto* dot = dotHelper ? dotHelper->Get<Toggle>(currentIndex) : nullptr) dot->SetOn(true);
}

void UIScrollSnapHorizontal::OnBeginDrag(const PointerEvent& event) {
  UIScrollSnap::OnBeginDrag(event);
  dragStartX = contentRect->LocalPosition().x;
}

void UIScrollSnapHorizontal::OnEndDrag(const PointerEvent& event) {
  UIScrollSnap::OnEndDrag(event);
  if (!useFastSwipe) return;
  const float leftwards = dragStartX - contentRect->LocalPosition().x;
  const bool fast = std::abs(scrollRect->velocity.x) > fastSwipeThreshold;
  if (fast) scrollRect->velocity = Vec2(0);
  // With a pitch of 320, a slow drag of 170 turns the page and one of 100 returns. A fast one
  // turns at any length, its direction taken from the distance.
  if (fast || std::abs(leftwards) > pitch / 2) {
    Step(leftwards > 0 ? 1 : -1, pageTime);
  } else {
    ScrollTo(currentIndex);
  }
}

}  // namespace nutmeg::ui

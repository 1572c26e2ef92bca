/*
 * Runs a carousel that poses its items by their distance from a centre point and brings the
 * nearest one to rest there. UpdateLayout has to follow each change of the items, since it sizes
 * the distances that Follow measures in every late update. Follow poses the items while the
 * content moves and starts a snap once it has settled. ScrollTo moves the content and FinishSnap
 * reports the arrival. Meanwhile isChanging holds currentIndex at the target and keeps Follow from
 * starting another snap.
 */
#include "ui/lists/ui_scroll_snap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/ui/layout_group.h"

namespace nutmeg::ui {
namespace {

// Seconds.
constexpr float shortestSnap = 0.15f;
constexpr float longestSnap = 1.25f;
constexpr float overrunExtraTime = 0.5f;

/// The id of a snap's delayed completion. All carousels share it.
constexpr const char* completionId = "delayTime";

// The upper bound of 1 is applied first, so with a least of 0.5, 1.4 gives 1 and 0.2 gives 0.5.
float Limit(float value, float least) { return std::max(least, std::min(value, 1.f)); }

}  // namespace

void UIScrollSnap::OnCreate() {
  GameObjectExtend::OnCreate();
  if (!scrollRect) scrollRect = node.Get<ScrollRect>();
  if (!contentRect) contentRect = scrollRect->content;
  currentIndex = -1;
  isChanging = false;
  const float time = direction.buttonTime;
  if (scrollNextButton) scrollNextButton->onClick.Add(*this, [=, this] { Step(-1, time); });
  if (scrollPrevButton) scrollPrevButton->onClick.Add(*this, [=, this] { Step(1, time); });

  const auto* layout = contentRect->Get<LineLayoutGroup>();
  if (layoutGroupSpacing == 0 && layout) layoutGroupSpacing = layout->spacing;
  // The distance from one item to the next: a size of 200 with a spacing of 20 gives 220.
  pitch = (item ? Along(item->Size()) : 0) + layoutGroupSpacing;
  if (!centerTransform) {
    Log::Warning("Please define the RectTransform for the Center viewport of the scrollable area");
  } else if (Node* viewport = Viewport()) {
    viewport->SetPosition(centerTransform->Position());
  }
  FollowMarkers();
}

bool UIScrollSnap::FollowMarkers() {
  const float before = center;
  if (centerTransform) center = Along(centerTransform->Position());
  return center != before;
}

void UIScrollSnap::UpdateLayout() {
  if (auto* layout = contentRect->Get<LayoutGroup>()) layout->Apply();
  distReposition.assign(items.size(), 0);
  // From the first item to the last there is one step fewer than there are items: four at a pitch
  // of 220 span 660.
  span = pitch * (ItemsLength() - 1);
  if (items.empty()) return;
  FollowMarkers();
  try {
    UpdateSnap(MeasureItems());
  } catch (const std::exception& failure) {
    Log::Error(std::string("ForeUpdate") + failure.what());
  }
}

void UIScrollSnap::AddSample() {
  AddChildSample([this] {
    UpdateLayout();
    ScrollTo(0);
  });
}

void UIScrollSnap::AddChildSample(const Action& actionOnDone) {
  if (items.empty()) Notify(actionOnDone);
}

void UIScrollSnap::OnLateUpdate() {
  if (items.empty()) return;
  try {
    Follow();
  } catch (const std::exception& failure) {
    Log::Error(std::string("LateUpdate") + failure.what());
  }
}

void UIScrollSnap::Follow() {
  const bool markersMoved = FollowMarkers();
  const int nearest = MeasureItems();
  // This may start a scroll, which sets isChanging and so rules out a second snap in the last
  // branch below.
  ReturnFromOverrun();
  // The distance alone would miss a jump by a whole number of items.
  const float moved = std::abs(minDistance - std::abs(distReposition[nearest]));
  if (markersMoved || nearest != posedNearest || moved * direction.settleFactor > deltaToSnap) {
    UpdateSnap(nearest);
  } else if (!isChanging && currentIndex != indexToSnap) {
    // Noted before the scroll, so that the same index does not start a snap again in the next
    // frame.
    indexToSnap = currentIndex;
    ScrollTo(currentIndex, false);
  }
}

int UIScrollSnap::MeasureItems() {
  if (distReposition.size() != items.size()) {
    // Both callers run inside a try block, so a missed UpdateLayout is logged and the items keep
    // their last pose.
    throw std::logic_error(": the items have changed since UpdateLayout.");
  }
  int nearest = 0;
  for (int i = 0; i < ItemsLength(); ++i) {
    distReposition[i] = center - Along(items[i].transform->Position());
    // On a tie the later item wins: at distances of 50 and -50 the second is nearest.
    if (std::abs(distReposition[i]) <= std::abs(distReposition[nearest])) nearest = i;
  }
  return nearest;
}

void UIScrollSnap::ReturnFromOverrun() {
  // A scroll or a drag is left to finish first, and before the first ScrollTo there is no item to
  // return to.
  if (isChanging || currentIndex == -1) return;
  const Overrun overrun = OverrunAt(Along(contentRect->AnchoredPosition()));
  if (overrun == Overrun::None) return;
  indexToSnap = overrun == Overrun::BeforeFirst ? 0 : ItemsLength() - 1;
  ScrollTo(indexToSnap, false, overrunExtraTime);
}

void UIScrollSnap::UpdateSnap(int nearest) {
  posedNearest = nearest;
  minDistance = std::abs(distReposition.at(nearest));
  for (int i = 0; i < ItemsLength(); ++i) {
    const ItemRect& entry = items[i];
    const auto falloff = FalloffAt(distReposition.at(i));
    if (falloff) Pose(entry, *falloff);
    // An item without a falloff at its distance is not posed, and its child is switched off.
    const bool visible = falloff && falloff->visible;
    if (entry.child && entry.child->IsActive() != visible) entry.child->SetActive(visible);
  }
  // During a change currentIndex is the target and must not follow the items passed on the way. It
  // also stays at -1 until ScrollTo has set it, so nothing snaps before that.
  if (!isChanging && currentIndex >= 0) currentIndex = nearest;
}

void UIScrollSnap::Pose(const ItemRect& entry, const Falloff& falloff) const {
  Node& root = *entry.transform;
  // With a least of 1, Limit can only give 1. Such a limit can be skipped, which leaves the item's
  // own alpha or scale alone.
  const auto applies = [this](float least) { return least != 1 || !direction.skipsNeutralLimits; };
  if (entry.canvasGroup && applies(minAlpha)) {
    entry.canvasGroup->alpha = Limit(falloff.strength * alphaExtra, minAlpha);
  }
  if (applies(minScale)) {
    root.SetLocalScale({Vec2(Limit(falloff.strength * scaleExtra, minScale)), 0});
  }
  if (scaleRotate != 0) root.SetLocalEuler({0, falloff.turn * scaleRotate, 0});
  if (localZ != 0) {
    // At full strength the item lies at depth 0. With a localZ of 100, a strength of 0.25 puts it
    // at 75.
    root.SetLocalPosition({Vec2(root.LocalPosition()), (1 - falloff.strength) * localZ});
  }
}

void UIScrollSnap::Step(int by, float extraTime) { ScrollTo(currentIndex + by, true, extraTime); }

void UIScrollSnap::ScrollTo(int index, bool disableScroll, float extraTime, bool force,
                            Action onDone) {
  // A refused call drops onDone as well. A scroll under way is replaced only with force.
  if (index < 0 || items.empty() || (isChanging && !force)) return;
  SetChanging(true);
  // An index past the end goes to the last item: 9 among five items becomes 4.
  currentIndex = std::min(index, ItemsLength() - 1);
  StopMoving();
  AllowDragging(!disableScroll);

  const float target = RestingPlace(currentIndex);
  const float way = std::abs(Along(contentRect->AnchoredPosition()) - target);
  // A way of 500 at 0.001 s per unit takes 0.5 s. An extraTime of 0.5 stretches the move to 1 s,
  // and arrive then waits another 0.5 s before FinishSnap.
  const float time = std::clamp(way * timeToTransition, shortestSnap, longestSnap) + extraTime;
  const auto arrive = [this, extraTime, onDone] {
    if (extraTime <= 0) return FinishSnap(onDone);
    DelayedCall(*this, extraTime, [this, onDone] { FinishSnap(onDone); })
        .Unscaled()
        .Id(completionId);
  };
  const Tween move =
      MoveAnchored(*contentRect, direction.axis, target, time).OwnedBy(*this).OnComplete(arrive);
  // Only a negative extraTime gets here, as the clamp leaves at least 0.15 s: a short way with
  // -0.2 jumps straight to its target.
  if (time <= 0) move.Complete();
}

void UIScrollSnap::FinishSnap(const Action& onDone) {
  AllowDragging(ItemsLength() > minimumItemsDisabale);
  // Cleared before the callbacks, so that one of them can call ScrollTo without force.
  isChanging = false;
  OnSnapping();
  onChangingEvent(false);
  onChangedEvent(currentIndex);
  OnSnapped();
  // Marks this index as snapped, or Follow would scroll to it again.
  indexToSnap = currentIndex;
  Notify(onDone);
}

void UIScrollSnap::StopMoving() {
  KillTweens(*contentRect);
  KillTweens(completionId);
  // What is left of a fling would carry the content on past its resting place.
  scrollRect->velocity = Vec2(0);
}

void UIScrollSnap::AllowDragging(bool allowed) {
  (direction.axis == Axis::X ? scrollRect->horizontal : scrollRect->vertical) = allowed;
}

void UIScrollSnap::SetChanging(bool value) {
  isChanging = value;
  onChangingEvent(value);
}

void UIScrollSnap::OnBeginDrag(const PointerEvent& /*event*/) {
  isDragged = true;
  StopMoving();
  // While the finger is down, the items are still posed as they move, but no snap starts and
  // currentIndex stands still.
  SetChanging(true);
  AllowDragging(ItemsLength() > minimumItemsDisabale);
}

void UIScrollSnap::OnEndDrag(const PointerEvent& /*event*/) {
  isDragged = false;
  // Wherever it was let go, even at a standstill or on the same item, the nearest one is centred.
  posedNearest = -1;
  // This differs from each real index. The next Follow takes the nearest item as currentIndex, and
  // a later one starts the snap once the content is still.
  indexToSnap = -1;
  SetChanging(false);
}

void UIScrollSnap::OnDisable() {
  // A hidden list is never told that the finger has left it.
  if (isDragged) UIScrollSnap::OnEndDrag({});
}

}  // namespace nutmeg::ui

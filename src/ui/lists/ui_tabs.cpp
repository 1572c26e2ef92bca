/*
 * Slides a row of pages and keeps the current page, its dot and the visible contents in step.
 * Buttons, dots and drags all end in `ScrollTo`, whose tween commits the new index only on
 * completion. State is reached through `instance`, and `isChanging` admits one move at a time.
 * Layout waits until the pages have a width.
 */
#include "ui/lists/ui_tabs.h"

#include <cmath>

#include "core/helpers/animator_extend.h"
#include "engine/anim/animator.h"
#include "engine/tween/node_tweens.h"
#include "ui/lists/ui_dots_indicator.h"

namespace nutmeg::ui {
namespace {

/// Seconds, as a button or a dot asks for them.
constexpr float stepTime = 0.25f;
constexpr float timeShareOfAPage = 0.75f;

}  // namespace

void UITabs::OnCreate() {
  GameObjectExtend::OnCreate();
  instance = this;
}

void UITabs::OnFirstFrame() {
  if (scrollNextButton) scrollNextButton->onClick.Add(*this, [] { ScrollNext(stepTime); });
  if (scrollPrevButton) scrollPrevButton->onClick.Add(*this, [] { ScrollPrev(stepTime); });
  // `UpdateLayout` stops early without a current page, so one is chosen before the layout routine
  // starts. The index stays -1 until that layout raises it to 0.
  if (!itemsList.empty()) SetCurentItem(itemsList.front());
  StartRoutine(LayOutWhenMeasured());
}

Routine UITabs::LayOutWhenMeasured() {
  // Waits for the pages in turn, a frame at a time, since a page can have no width yet. The first
  // width found serves for all pages.
  for (std::size_t i = 0; i < itemsList.size(); ++i) {
    while (itemsList.at(i)->Width() == 0) co_await NextFrame();
    if (itemWidth == 0) itemWidth = itemsList[i]->Width();
  }
  UpdateLayout();
}

// Looks for the page's own `index`, not its place in the list, and skips empty entries.
TabObj* UITabs::PageAt(int index) const {
  for (const auto& page : itemsList) {
    if (page && page->index == index) return page;
  }
  return nullptr;
}

void UITabs::SetCurrentIndex(int value) {
  UITabs& tabs = *instance;
  if (std::exchange(tabs.currentIndex, value) != value || !tabs.currentItem) {
    SetCurentItem(tabs.PageAt(value));
  }
  // This runs even when the index is unchanged, because `UpdateLayout` has just replaced the dots
  // and the new one must be switched on.
  Toggle* dot = tabs.dotsIndicator ? tabs.dotsIndicator->Get<Toggle>(value) : nullptr;
  if (!dot) return;
  dot->SetOn(true);
  core::AnimatorExtend::SetTrigger(dot->node.Get<Animator>(), core::AnimatorBase::Pressed);
}

void UITabs::SetCurentItem(TabObj* page) {
  Ref<TabObj>& current = instance->currentItem;
  if (current == page) return;
  if (current) current->isSelected = false;
  current = page;
  if (current) current->isSelected = true;
}

void UITabs::UpdateLayout() {
  UITabs& tabs = *instance;
  if (tabs.dotsIndicator) tabs.dotsIndicator->RemoveAllChildren();
  if (!tabs.currentItem || !tabs.tabsRectTransform) return;
  for (int i = 0; i < std::ssize(tabs.itemsList); ++i) {
    tabs.itemsList[i]->UpdatePosition(i, std::to_string(i + 1), Center(), LayoutGroupSpacing());
    if (tabs.dotsIndicator) AddDot(*tabs.dotsIndicator, tabs, [i] { ScrollTo(i, stepTime); });
  }
  SetCurrentIndex(std::max(tabs.currentIndex, 0));
  Node& row = *tabs.tabsRectTransform;
  // The row jumps to the current page without a tween and keeps its height. Page positions must be
  // updated before this.
  row.SetAnchoredPosition({tabs.currentItem->position, row.AnchoredPosition().y});
  HideContentOnOutOfScreen();
}

void UITabs::HideContentOnOutOfScreen() {
  const UITabs& tabs = *instance;
  for (const auto& page : tabs.itemsList) {
    const float delta = std::abs(tabs.tabsRectTransform->AnchoredPosition().x - page->position);
    // A page exactly one view width away still counts as inside: with a width of 1080, 1080 stays
    // active and 1081 does not.
    const bool outside = delta > tabs.contentRectTransform->Size().x;
    if (page->content) page->content->SetActive(!outside);
    if (outside) page->OutOfSceen(delta);
  }
}

void UITabs::ScrollNext(float timeAnimation, Action actionOnDone) {
  ScrollTo(CurrentIndex() + 1, timeAnimation, std::move(actionOnDone));
}

void UITabs::ScrollPrev(float timeAnimation, Action actionOnDone) {
  ScrollTo(CurrentIndex() - 1, timeAnimation, std::move(actionOnDone));
}

void UITabs::ScrollTo(int index, float timeAnimation, Action actionOnDone) {
  TabObj* page = instance->PageAt(index);
  if (!page || index == CurrentIndex()) return;
  // Three pages at 0.25 take 3 * 0.75 * 0.25 = 0.5625 seconds.
  const float time = std::abs(CurrentIndex() - index) * timeShareOfAPage * timeAnimation;
  ScrollTo(*page, time, std::move(actionOnDone));
}

void UITabs::ScrollTo(TabObj& obj, float timeAnimation, Action actionOnDone) {
  // Testing and setting the flag in one step drops requests made during a move or a drag.
  if (std::exchange(*isChanging, true)) return;
  instance->scrollRect->horizontal = false;
  MoveAnchored(*instance->tabsRectTransform, Axis::X, obj.position, timeAnimation)
      .OnStep(HideContentOnOutOfScreen)
      .OnComplete([index = obj.index, actionOnDone] {
        instance->scrollRect->horizontal = true;
        // The flag is cleared and the index set before the callbacks, so that they can read the
        // new page and start another move.
        SetChanging(false);
        SetCurrentIndex(index);
        OnChanged(CurrentIndex(), CurentItem());
        Notify(actionOnDone);
      });
}

void UITabs::SetChanging(bool value) {
  isChanging = value;
  OnChanging(value);
}

void UITabs::OnBeginDrag(const PointerEvent& event) {
  SetChanging(true);
  scrollRect->horizontal = itemsList.size() >= 2;
  startPosition = event.position;
}

void UITabs::OnEndDrag(const PointerEvent& event) {
  // The flag must be cleared first, or the `ScrollTo` below would be refused.
  SetChanging(false);
  const float leftwards = startPosition.x - event.position.x;
  if (std::abs(leftwards) <= itemWidth / 2) return;
  const float time = scrollRect->elasticity;
  // The drag moved the content, while a page change moves the row inside it, so both tweens run
  // together. Beyond the first or last page `ScrollTo` finds nothing, and only the content
  // returns.
  MoveAnchored(*contentRectTransform, Vec2(0), time / 2);
  scrollRect->horizontal = false;
  scrollRect->velocity = Vec2(0);
  ScrollTo(currentIndex + (leftwards > 0 ? 1 : -1), time);
}

}  // namespace nutmeg::ui

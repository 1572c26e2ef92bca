#pragma once

#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "ui/lists/game_object_extend.h"
#include "ui/lists/tab_obj.h"

namespace nutmeg::ui {

/// A row of equally wide pages that slides so that one faces the centre, led by drags, buttons and
/// dots. A scene has one; the static functions need it, and throw without it.
class UITabs final : public GameObjectExtend, public DragHandler {
 public:
  Ref<ScrollRect> scrollRect;
  /// The scroll rect's content, as wide as the view. A drag moves this, and it springs back.
  Ref<Node> contentRectTransform;
  /// The row of pages inside it, with its pivot at its left edge. A change of page moves this.
  Ref<Node> tabsRectTransform;
  Ref<HorizontalLayoutGroup> tabsHorizontalLayoutGroup;
  std::vector<Ref<TabObj>> itemsList;
  Ref<Node> centerPosition;
  // Optional.
  Ref<GameObjectExtend> dotsIndicator;
  Ref<Button> scrollNextButton, scrollPrevButton;

  static inline ClassWide<Ref<UITabs>> instance;
  /// During a drag or a move.
  static inline ClassWide<bool> isChanging{false};
  /// The width of a page; 0 until it is measured.
  static inline ClassWide<float> itemWidth{0};
  static inline ClassWide<Event<int, TabObj*>> OnChanged;
  static inline ClassWide<Event<bool>> OnChanging;

  static int CurrentIndex() { return instance->currentIndex; }
  /// Marks the page and its dot, without moving to it.
  static void SetCurrentIndex(int value);
  static TabObj* CurentItem() { return instance->currentItem; }
  static void SetCurentItem(TabObj* page);
  static const std::vector<Ref<TabObj>>* ItemsList() {
    return instance ? &instance->itemsList : nullptr;
  }
  static GameObjectExtend* DotsIndicator() { return instance->dotsIndicator; }
  static Node* TabsRectTransform() {
    return instance ? instance->tabsRectTransform.Get() : nullptr;
  }
  static float LayoutGroupSpacing() { return instance->tabsHorizontalLayoutGroup->spacing; }
  static float Center() { return instance->centerPosition->AnchoredPosition().x; }

  /// Takes three quarters of `timeAnimation` for each page on the way. Nothing while changing, or
  /// for the current page or one that is not there.
  static void ScrollTo(int index, float timeAnimation, Action actionOnDone = {});
  static void ScrollTo(TabObj& obj, float timeAnimation, Action actionOnDone = {});
  static void ScrollNext(float timeAnimation, Action actionOnDone = {});
  static void ScrollPrev(float timeAnimation, Action actionOnDone = {});
  /// After the pages have changed.
  static void UpdateLayout();
  static void HideContentOnOutOfScreen();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Routine LayOutWhenMeasured();
  TabObj* PageAt(int index) const;
  static void SetChanging(bool value);

  int currentIndex = -1;
  Ref<TabObj> currentItem;
  /// Where the drag began, in pixels.
  Vec2 startPosition{0};
};

}  // namespace nutmeg::ui

#pragma once

#include "ui/lists/ui_scroll_snap.h"

namespace nutmeg::ui {

/// A carousel of pages, with optional dots. The content is as wide as one item and centred on the
/// marker; the items run out of it to the right.
class UIScrollSnapHorizontal final : public UIScrollSnap {
 public:
  UIScrollSnapHorizontal();

  /// Whether a drag turns one page at most, by its speed or else its length.
  bool useFastSwipe = false;
  /// Units a second.
  float fastSwipeThreshold = 200;
  /// A list of toggles, kept as long as the list of items.
  Ref<GameObjectExtend> dotHelper;
  /// Read once. Without a marker the band reaches three items that way.
  Ref<Node> rightTransform, leftTransform;
  /// A snap has completed, at that index.
  Event<int> OnChanged;

  /// An item with its spacing.
  float ItemWidth() const { return pitch; }
  /// Towards the first item.
  void ScrollNext(float extraTime = 0) { Step(-1, extraTime); }
  /// Towards the last item.
  void ScrollPrev(float extraTime = 0) { Step(1, extraTime); }

  void RemoveChild(int index, bool destroy = true) override;
  void RemoveAllChildren(bool destroy = true) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnItemAdded() override;
  Node* Viewport() const override { return &scrollRect->node; }
  float RestingPlace(int index) const override;
  Overrun OverrunAt(float contentPosition) const override;
  std::optional<Falloff> FalloffAt(float offset) const override;
  void OnSnapping() override;
  void OnSnapped() override { OnChanged(currentIndex); }

  float rightX = 0;
  float leftX = 0;
  /// The content's local x when the drag began.
  float dragStartX = 0;
};

}  // namespace nutmeg::ui

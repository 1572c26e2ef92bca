#pragma once

#include "engine/ui/layout_group.h"
#include "ui/lists/ui_scroll_snap.h"

namespace nutmeg::ui {

/// A carousel of rows. The content hangs by its top edge from the viewport's centre, with half the
/// spacing above its first row. A marker's world height is both the edge of the band and the reach
/// of the falloff, so the top one belongs above the middle of the screen and the bottom one below.
class UIScrollSnapVertical final : public UIScrollSnap {
 public:
  UIScrollSnapVertical();

  Ref<Node> viewPortTransform;
  Ref<VerticalLayoutGroup> verticalLayoutGroup;
  /// Without a marker the band reaches three rows that way.
  Ref<Node> topTransform, bottomTransform;

  /// A row with its spacing.
  float ItemHeight() const { return pitch; }
  void ScrollUp() { Step(-1, 0); }
  void ScrollDown() { Step(1, 0); }
  void UpdateLayout() override;
  /// Reverses the children of its own node.
  void OrderChild();

 private:
  Node* Viewport() const override { return viewPortTransform; }
  float RestingPlace(int index) const override { return pitch / 2 + pitch * index; }
  Overrun OverrunAt(float contentPosition) const override;
  std::optional<Falloff> FalloffAt(float offset) const override;
  bool FollowMarkers() override;

  float topY = 0;
  float bottomY = 0;
};

}  // namespace nutmeg::ui

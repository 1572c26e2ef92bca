#pragma once

#include "engine/scene/node.h"

namespace nutmeg::engine {

/// Places its node's active children in the frame's layout step. They keep their own sizes, and
/// their depth, turn and scale.
class LayoutGroup : public Component {
 public:
  Edges padding;
  /// Where the children sit when there is room to spare: (0, 0) lower left, (1, 1) upper right.
  Vec2 alignment{0.5f};
  /// Whether the node takes the length that its children need.
  bool fitToChildren = false;

  /// Lays out now, for a caller that must measure before the layout step.
  virtual void Apply() = 0;

 protected:
  /// The rectangle inside the padding, after fitting the node to children of that length.
  Rect MakeRoom(int axis, float length);

  void OnEnable() override;
  void OnDisable() override;
};

/// One row or one column.
class LineLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;

  void Apply() override;

 protected:
  explicit LineLayoutGroup(bool vertical) : vertical(vertical) {}

 private:
  bool vertical;
};

/// From left to right.
class HorizontalLayoutGroup final : public LineLayoutGroup {
 public:
  HorizontalLayoutGroup() : LineLayoutGroup(false) {}
};

/// From top to bottom.
class VerticalLayoutGroup final : public LineLayoutGroup {
 public:
  VerticalLayoutGroup() : LineLayoutGroup(true) {}
};

/// Rows of equal cells, from the top. Each child takes the size of a cell.
class GridLayoutGroup final : public LayoutGroup {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 2;

  void Apply() override;
};

}  // namespace nutmeg::engine

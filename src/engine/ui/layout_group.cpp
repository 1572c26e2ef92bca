/*
 * Places the children of a node in a line or a grid. Both layouts work in two passes: the first
 * measures the children that take room, the second positions them. Between the two, MakeRoom may
 * resize the node to what was measured, and returns the space inside the padding. Enabled groups
 * are listed with the UI system.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/ui_system.h"

namespace nutmeg::engine {
namespace {

bool TakesRoom(const Node& child) { return child.IsActive() && !child.IsDoomed(); }

void PutCornerAt(Node& child, Vec2 lowerLeft) {
  child.SetLocalPosition({lowerLeft + child.Pivot() * child.Size(), child.LocalPosition().z});
}

/// The length of `count` things in a line, with gaps between them.
float Span(int count, float length, float gap) {
  // Three things of 10 with gaps of 2 take 3 * 12 - 2 = 34.
  return count > 0 ? static_cast<float>(count) * (length + gap) - gap : 0;
}

}  // namespace

Rect LayoutGroup::MakeRoom(int axis, float length) {
  const Vec2 low(padding.left, padding.bottom);
  const Vec2 both = low + Vec2(padding.right, padding.top);
  if (fitToChildren) {
    // Only this axis is written, so that rounding cannot make the other one creep.
    const Vec2 anchored = node.Parent()->Size() * (node.AnchorMax() - node.AnchorMin());
    Vec2 sizeDelta = node.SizeDelta();
    // The size delta is what is added to the stretch between the anchors. With 200 anchored, 100
    // of content and 20 of padding, it becomes -80 and the node 120 long.
    sizeDelta[axis] = length + both[axis] - anchored[axis];
    node.SetSizeDelta(sizeDelta);
  }
  // Read after the resize, so the children are placed in the new rectangle.
  return {node.LocalRect().position + low, node.Size() - both};
}

void LayoutGroup::OnEnable() { UiSystem::Current().Add(*this); }

void LayoutGroup::OnDisable() { UiSystem::Current().Remove(*this); }

void LineLayoutGroup::Apply() {
  const int axis = vertical ? 1 : 0;
  float length = 0;
  float gap = 0;
  for (const auto& child : node.Children()) {
    // The exchange yields 0 for the first child and the spacing for those after it.
    if (TakesRoom(*child)) length += std::exchange(gap, spacing) + child->Size()[axis];
  }
  const Rect room = MakeRoom(axis, length);
  const float start = room.position[axis] + (room.size[axis] - length) * alignment[axis];

  float used = 0;
  for (const auto& child : node.Children()) {
    if (!TakesRoom(*child)) continue;
    const Vec2 size = child->Size();
    Vec2 corner = room.position + (room.size - size) * alignment;
    // A column is filled from the top although y points up: with a length of 34, children of 10
    // and gaps of 2 start at 24, 12 and 0.
    corner[axis] = start + (vertical ? length - used - size.y : used);
    PutCornerAt(*child, corner);
    used += size[axis] + spacing;
  }
}

void GridLayoutGroup::Apply() {
  int count = 0;
  for (const auto& child : node.Children()) count += TakesRoom(*child);
  const int across = std::max(columns, 1);
  // The row count is rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
  const Vec2 size(Span(across, cellSize.x, spacing.x),
                  Span((count + across - 1) / across, cellSize.y, spacing.y));
  const Rect room = MakeRoom(1, size.y);
  const Vec2 firstCell =
      room.position + (room.size - size) * alignment + Vec2(0, size.y - cellSize.y);

  int index = 0;
  for (const auto& child : node.Children()) {
    if (!TakesRoom(*child)) continue;
    // Rows count downwards from the top left cell: in 3 columns, index 4 is column 1, row -1.
    const Pixels cell(index % across, -(index / across));
    // The size comes first, because PutCornerAt uses it to find the pivot.
    child->SetSize(cellSize);
    PutCornerAt(*child, firstCell + Vec2(cell) * (cellSize + spacing));
    ++index;
  }
}

}  // namespace nutmeg::engine

#include "scene/kit/widget.h"

#include "engine/ui/layout_group.h"

namespace nutmeg::scene {
namespace {

/// -1, 0 or 1 on each axis: from the centre towards the anchor.
Vec2 Outwards(Anchor anchor) {
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  return {column - 1, 1 - row};
}

}  // namespace

void Place(Node& node, Anchor anchor, Vec2 inset) {
  const Vec2 outwards = Outwards(anchor);
  const Vec2 point = (outwards + 1.f) / 2.f;
  const Vec2 size = node.Size();
  // A row or a column may grow, and must do so away from its anchor. All else keeps its pivot in
  // its middle, to swell and turn about that.
  if (node.Get<LayoutGroup>()) node.SetPivot(point);
  node.SetAnchors(point, point);
  node.SetSizeDelta(size);
  const Vec2 inwards(outwards.x > 0 ? -1 : 1, outwards.y > 0 ? -1 : 1);
  node.SetAnchoredPosition(inset * inwards + (node.Pivot() - point) * size);
}

void Place(Node& node, Anchor anchor, float margin) {
  Place(node, anchor, Outwards(anchor) * Outwards(anchor) * margin);
}

void PlaceAcross(Node& node, Anchor anchor, float inset, float sideMargin) {
  Place(node, anchor, {0, inset});
  node.SetAnchors({0, node.AnchorMin().y}, {1, node.AnchorMax().y});
  node.SetSizeDelta({-2 * sideMargin, node.SizeDelta().y});
}

}  // namespace nutmeg::scene

#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace nutmeg::engine {

/// Something that fills its node's rectangle on a canvas. A change to any field shows by itself.
class Graphic : public Component, public CanvasDrawable {
 public:
  Color color = Color::white;
  /// Whether the pointer stops here, whatever the opacity. A control's own node always stops it.
  bool blocksPointer = false;

  void DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) override;

 protected:
  /// Around what it draws, in the node's space. Out of sight, its triangles are not built.
  virtual Rect Extent() { return node.LocalRect(); }
  /// Appends its triangles in the node's space, and returns their texture.
  virtual TexturePtr BuildTriangles(std::vector<FlatVertex>& triangles) = 0;
};

/// Changes the triangles of the graphic on the same node before they are drawn.
class VertexEffect : public Component {
 public:
  virtual void ModifyTriangles(std::vector<FlatVertex>& triangles) = 0;
};

/// Draws the graphic a second time behind itself, moved and in one colour.
class DropShadow final : public VertexEffect {
 public:
  Color color{0, 0, 0, 0.4f};
  Vec2 offset{0, -2};

  void ModifyTriangles(std::vector<FlatVertex>& triangles) override;
};

}  // namespace nutmeg::engine

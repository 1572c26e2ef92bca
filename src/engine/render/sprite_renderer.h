#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace nutmeg::engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Draws a sprite in its node's x-y plane, unlit, seen from both sides.
class SpriteRenderer final : public Listed<SpriteRenderer> {
 public:
  SpritePtr sprite;
  Color color = Color::white;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  /// In world units, when sliced or tiled.
  Vec2 size{1};
  Blending blending = Blending::Transparent;
  /// Among blended things the higher order is drawn later; equals go from far to near.
  int sortingOrder = 0;

  /// Appends what it shows, in the node's space.
  void AppendTriangles(std::vector<FlatVertex>& triangles) const;
};

}  // namespace nutmeg::engine

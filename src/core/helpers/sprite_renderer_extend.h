#pragma once

#include "engine/render/sprite_renderer.h"

namespace nutmeg::core {

/// A sprite renderer's size, together with a draw mode in which the size counts.
struct SpriteRendererExtend {
  /// Makes it sliced.
  static void SetSize(SpriteRenderer& renderer, Vec2 size);
  static void SetSize(SpriteRenderer& renderer, float x, float y) { SetSize(renderer, {x, y}); }
  // These make it tiled, unless it is sliced.
  static void SetSizeX(SpriteRenderer& renderer, float x);
  static void SetSizeY(SpriteRenderer& renderer, float y);
};

}  // namespace nutmeg::core

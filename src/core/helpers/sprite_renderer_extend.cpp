/*
 * Writes a sprite renderer's size after choosing a draw mode for it; setting one axis keeps the
 * other.
 */
#include "core/helpers/sprite_renderer_extend.h"

namespace nutmeg::core {
namespace {

// Returns a reference into the renderer, so that the caller can write a single component.
Vec2& TiledSize(SpriteRenderer& renderer) {
  if (renderer.drawMode == SpriteDrawMode::Simple) renderer.drawMode = SpriteDrawMode::Tiled;
  return renderer.size;
}

}  // namespace

void SpriteRendererExtend::SetSize(SpriteRenderer& renderer, Vec2 size) {
  renderer.drawMode = SpriteDrawMode::Sliced;
  renderer.size = size;
}

void SpriteRendererExtend::SetSizeX(SpriteRenderer& renderer, float x) {
  TiledSize(renderer).x = x;
}

void SpriteRendererExtend::SetSizeY(SpriteRenderer& renderer, float y) {
  TiledSize(renderer).y = y;
}

}  // namespace nutmeg::core

#pragma once

#include <string>

#include "engine/render/texture.h"

namespace nutmeg::engine {

/// A rectangle of a texture.
struct Sprite {
  std::string name;
  TexturePtr texture;
  Rect rect;  ///< In pixels of the texture.
  Vec2 pivot{0.5f};
  /// Pixels at each side that keep their size when the sprite is drawn sliced.
  Edges border;
  /// In the world. The UI has its own scale; see `Image::borderScale`.
  float pixelsPerUnit = 100;

  /// `rect` in texture coordinates, 0..1.
  Rect Uv() const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// A sprite over the whole texture.
SpritePtr MakeSprite(TexturePtr texture, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 100);
/// A built-in picture, by its name without ".png"; null when there is none. It is read once, and
/// small ones share atlases.
SpritePtr LoadSprite(std::string_view name, Edges border = {});

}  // namespace nutmeg::engine

#pragma once

#include <memory>

#include "engine/render/sprite.h"

namespace nutmeg::engine {

/// One texture that many small pictures share, so that they are drawn together.
class SpriteAtlas {
 public:
  /// A picture with a longer side than this is better off alone.
  static constexpr int largestPicture = 512;

  SpriteAtlas();
  ~SpriteAtlas();

  /// Copies `picture` in. Null when there is no room left for it.
  SpritePtr Add(const Texture& picture);

 private:
  struct Packer;

  TexturePtr texture;
  std::unique_ptr<Packer> packer;
};

}  // namespace nutmeg::engine

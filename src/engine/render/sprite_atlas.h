#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"

namespace nutmeg::engine {

/// One texture that many small pictures share, so that they are drawn together. It keeps each
/// picture packed, as it came, so that its pixels can be given up once the device holds them: it
/// paints them again if a picture is added after that.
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
  /// A picture, and its cell with the margin.
  struct Placed {
    TexturePtr picture;
    PixelArea cell;
  };

  TexturePtr texture;
  std::unique_ptr<Packer> packer;
  /// Shared with the texture's refill, which may outlive the atlas.
  std::shared_ptr<std::vector<Placed>> placed = std::make_shared<std::vector<Placed>>();
};

}  // namespace nutmeg::engine

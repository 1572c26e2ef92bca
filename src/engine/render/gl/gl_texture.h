#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace nutmeg::engine {

/// The device's copy of a texture: premultiplied, and with its halvings.
class GlTexture {
 public:
  explicit GlTexture(Texture& source);

  /// Binds it, and takes up what has changed in `source`.
  void Bind(Texture& source);

 private:
  /// Storage for the whole of `source`, filled from it.
  void Make(Texture& source);
  void Upload(const Texture& source, const PixelArea& area) const;

  GlObject texture{GlObject::Kind::Texture};
  Pixels size;
  int halvings;
};

}  // namespace nutmeg::engine

#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace nutmeg::engine {

/// The part of a framebuffer that a picture goes to.
struct Destination {
  unsigned framebuffer = 0;
  PixelArea area;
};

/// An off-screen picture with depth.
class RenderTarget {
 public:
  /// `samples` to a pixel, or 0 for plain pixels. Throws when the device cannot make it.
  RenderTarget(Pixels size, int samples);

  bool Matches(Pixels otherSize, int otherSamples) const;
  Destination Whole() const { return {framebuffer, {Pixels(0), size}}; }

  /// Stretches it over `destination`; one with samples needs a destination of its own size.
  void CopyTo(const Destination& destination) const;
  /// Only without samples.
  TexturePtr Read() const;

 private:
  Pixels size;
  int samples;
  GlObject color{GlObject::Kind::Renderbuffer};
  GlObject depth{GlObject::Kind::Renderbuffer};
  GlObject framebuffer{GlObject::Kind::Framebuffer};
};

/// A picture of the UI alone, premultiplied and clear where nothing is drawn, that is laid over
/// the world pixel for pixel.
class UiLayer {
 public:
  explicit UiLayer(Pixels size);

  Pixels Size() const { return size; }
  /// Binds and clears it for drawing.
  void Begin() const;
  unsigned Framebuffer() const { return framebuffer; }
  /// Blends it over the bound framebuffer, within `area`, each pixel over the one in its place.
  void LayOver(const PixelArea& area) const;

 private:
  Pixels size;
  GlObject color{GlObject::Kind::Texture};
  GlObject framebuffer{GlObject::Kind::Framebuffer};
  GlObject program{GlObject::Kind::Program};
};

/// The depth of the world as the light sees it.
class ShadowMap {
 public:
  explicit ShadowMap(int side);

  int Side() const { return side; }
  /// Binds and clears it for drawing.
  void Begin() const;
  /// Hands it to the shaders; a smooth one blends its four nearest pixels.
  void Finish(bool smooth) const;

 private:
  int side;
  GlObject depth{GlObject::Kind::Texture};
  GlObject framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace nutmeg::engine

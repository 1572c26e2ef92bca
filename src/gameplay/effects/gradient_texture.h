#pragma once

#include "engine/base/curve.h"
#include "engine/render/texture.h"

namespace nutmeg::gameplay {

/// A gradient, and the picture of it that materials use.
struct GradientTexture {
  Gradient gradient;
  /// Of the picture, in pixels.
  int width = 64;
  TexturePtr texture;
};

}  // namespace nutmeg::gameplay

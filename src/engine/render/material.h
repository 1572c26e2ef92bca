#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace nutmeg::engine {

enum class Blending { Opaque, Transparent, Additive };

/// How a surface looks: the vertex colour, times `color`, times the texture, times the light.
struct Material {
  Color color = Color::white;
  /// "_MainTex".
  TexturePtr texture;
  Vec2 textureOffset{0};
  Blending blending = Blending::Opaque;
  /// An unlit surface shows its colour as it is.
  bool lit = true;
  bool twoSided = false;
  /// "_WobbleX" and "_WobbleZ" tilt the shape, as a liquid does in a glass.
  std::map<std::string, float, std::less<>> floats;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace nutmeg::engine

#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace nutmeg::engine {

/// Draws the world as seen along its node's +z. Cameras draw in order of `depth`, and then the UI.
class Camera final : public Component {
 public:
  enum class ClearMode { SolidColor, DepthOnly };

  bool orthographic = false;
  /// From the bottom of the picture to its top, in degrees.
  float fieldOfView = 60;
  /// Half the height of an orthographic picture, in world units.
  float orthographicSize = 5;
  float nearClip = 0.1f;
  float farClip = 300;
  ClearMode clearMode = ClearMode::SolidColor;
  Color backgroundColor = Color::black;
  int depth = 0;
  /// A bit for each layer that it draws. With none it draws nothing, and only converts points.
  std::uint32_t layerMask = ~0u;

  Pixels PixelSize() const;
  /// x and y are pixels from the lower left, and z is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;

  /// What this camera alone sees now, drawn off screen. Null when there is no graphics device.
  TexturePtr RenderToTexture(Pixels size);
};

}  // namespace nutmeg::engine

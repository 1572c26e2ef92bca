#pragma once

#include <optional>

#include "engine/render/listed.h"
#include "engine/render/texture.h"

namespace nutmeg::engine {

/// Draws the world as seen along its node's +z. Cameras draw in order of `depth`, and then the UI.
class Camera final : public Listed<Camera> {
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
  /// For a camera that clears to its colour: its clear and the blended things with a lower
  /// `sortingOrder` seldom change, so they are drawn once into a picture of their own, and again
  /// only when something in them changes. What has this order or a higher one is drawn each time.
  std::optional<int> stillBelow;

  Pixels PixelSize() const;
  /// x and y are pixels from the lower left, and z is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;

  /// From the world to the camera's own space; the node's scale is left out.
  Mat4 View() const;
  /// From there to clip space, for a picture of that size.
  Mat4 Projection(Pixels size) const;
  /// Half the width and height of what such a picture shows at `distance`, in world units.
  Vec2 HalfExtent(Pixels size, float distance) const;

  /// What this camera alone sees now, drawn off screen. Null when there is no graphics device.
  TexturePtr RenderToTexture(Pixels size);
};

}  // namespace nutmeg::engine

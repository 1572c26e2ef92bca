#pragma once

#include "engine/base/math.h"

namespace nutmeg::engine {

class Camera;
class DirectionalLight;

/// The light's view of the part of the world that lies close in front of a camera.
struct ShadowView {
  Mat4 worldToClip{1};
  /// The longer side of a pixel of the shadow map, in world units.
  float pixelSize = 0;

  /// It moves in whole pixels of the map, so that shadows keep still under a travelling camera.
  static ShadowView Fit(const DirectionalLight& light, const Camera& camera, Pixels pictureSize,
                        int mapSide);
};

}  // namespace nutmeg::engine

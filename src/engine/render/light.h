#pragma once

#include "engine/base/color.h"
#include "engine/render/listed.h"

namespace nutmeg::engine {

enum class ShadowKind { None, Hard, Soft };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

/// The scene's light: it shines along its node's +z. The first live one counts.
class DirectionalLight final : public Listed<DirectionalLight> {
 public:
  Color color = Color::white;
  float intensity = 1;
  /// Light from all round: on surfaces that face up, and on those that face down.
  Color skyAmbient{0.5f, 0.5f, 0.5f};
  Color groundAmbient{0.3f, 0.3f, 0.3f};
  ShadowKind shadows = ShadowKind::None;
  /// How much of the direct light a shadow takes away.
  float shadowStrength = 0.7f;
  /// How far from the camera shadows reach. The shorter, the finer they are.
  float shadowDistance = 25;

  /// Lit surfaces fade to `fogColor` between these two distances; not at all when they are equal.
  Color fogColor;
  float fogStart = 0;
  float fogEnd = 0;
};

}  // namespace nutmeg::engine

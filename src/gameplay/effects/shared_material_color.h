#pragma once

#include <optional>

#include "engine/base/curve.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace nutmeg::gameplay {

/// Runs the colour of a material along a gradient, on everything that shares the material.
class SharedMaterialColor : public Component {
 public:
  /// Its own node's when not set.
  Ref<MeshRenderer> meshRenderer;
  std::optional<Gradient> gradient;

  /// Starts over from the beginning of the gradient, and takes `duration` seconds.
  void DOColor(float duration);

 protected:
  void OnCreate() override;

 private:
  Tween running;
};

}  // namespace nutmeg::gameplay

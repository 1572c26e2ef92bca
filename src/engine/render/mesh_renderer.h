#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace nutmeg::engine {

/// Draws a mesh at its node.
class MeshRenderer final : public Listed<MeshRenderer> {
 public:
  MeshPtr mesh;
  /// Changing it changes every renderer that shares it.
  MaterialPtr sharedMaterial;
  bool castsShadows = false;
  bool receivesShadows = false;
  /// With a blended material; see `SpriteRenderer::sortingOrder`.
  int sortingOrder = 0;

  /// The first call puts a copy of the shared material, its own, in that one's place.
  Material& OwnMaterial();

 private:
  MaterialPtr ownMaterial;
};

}  // namespace nutmeg::engine

/*
 * Gives a renderer a material of its own, copied afresh whenever `sharedMaterial` has been
 * replaced since.
 */
#include "engine/render/mesh_renderer.h"

namespace nutmeg::engine {

Material& MeshRenderer::OwnMaterial() {
  if (!ownMaterial || ownMaterial != sharedMaterial) {
    ownMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material{});
    sharedMaterial = ownMaterial;
  }
  return *ownMaterial;
}

}  // namespace nutmeg::engine

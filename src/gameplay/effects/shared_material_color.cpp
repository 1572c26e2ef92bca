/*
 * Runs a value from 0 to 1 and gives the shared material the gradient's colour at that point.
 */
#include "gameplay/effects/shared_material_color.h"

namespace nutmeg::gameplay {

void SharedMaterialColor::DOColor(float duration) {
  if (!meshRenderer || !meshRenderer->sharedMaterial || !gradient) return;
  // Otherwise two tweens would write the same colour.
  running.Kill();
  running = TweenValue(*this, 0, 1, duration,
                       [material = meshRenderer->sharedMaterial, colors = *gradient](float at) {
                         material->color = colors.Evaluate(at);
                       });
}

void SharedMaterialColor::OnCreate() {
  if (!meshRenderer) meshRenderer = node.Get<MeshRenderer>();
}

}  // namespace nutmeg::gameplay

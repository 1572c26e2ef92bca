/*
 * Plays tweens on its own node in answer to the state changes of a skin, which must be set before
 * `OnCreate`.
 */
#include "gameplay/road/road_anim_sample.h"

#include "engine/tween/node_tweens.h"

namespace nutmeg::gameplay {

void RoadAnimSample::Rotate() { RotateLocal(node, {0, 360, 0}, 0.5f, Turn::Full); }

void RoadAnimSample::Shake() { engine::Shake(node, 0.5f, 0.2f); }

void RoadAnimSample::OnCreate() {
  ObjectBase::OnCreate();
  skin->OnStateChanged.Add(*this, [this](core::ObjectState skinState) {
    if (skinState == core::ObjectState::PreAction) Rotate();
    if (skinState == core::ObjectState::MissAction) Shake();
  });
}

void RoadAnimSample::OnDisable() {
  ObjectBase::OnDisable();
  // Clears whatever angle an unfinished spin has left, so that the next use starts level.
  node.SetLocalEuler(Vec3(0));
}

}  // namespace nutmeg::gameplay

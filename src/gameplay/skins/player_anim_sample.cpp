/*
 * Flips a node between 0 and 90 degrees about y whenever the watched skin enters DoAction,
 * clearing running tweens before each turn.
 */
#include "gameplay/skins/player_anim_sample.h"

#include "engine/tween/node_tweens.h"

namespace nutmeg::gameplay {

void PlayerAnimSample::OnCreate() {
  ObjectBase::OnCreate();
  skin->OnStateChanged.Add(*this, [this](core::ObjectState skinState) {
    if (skinState != core::ObjectState::DoAction) return;
    turned = !turned;
    KillTweens(node);
    RotateLocal(node, {0, turned ? 90 : 0, 0}, rotateTime, Turn::Full);
  });
}

}  // namespace nutmeg::gameplay

/*
 * Ties a skin to the controller that animates it, and passes animation requests straight on, so
 * enemyAnim must be set first.
 */
#pragma once

#include "gameplay/defenders/enemy_anim_controller.h"

namespace nutmeg::gameplay {

/// A defender's skin.
class EnemySkinManager : public ObjectSkinManager {
 public:
  Ref<EnemyAnimController> enemyAnim;

  void PlayAnim(AnimState animState) { enemyAnim->SetAnimState(animState); }

 protected:
  void OnCreate() override;
};

}  // namespace nutmeg::gameplay

#pragma once

#include "gameplay/skins/model_anim_controller.h"

namespace nutmeg::gameplay {

class EnemyController;

/// A defender's animation driver. It also plays out his tackle.
class EnemyAnimController : public ModelAnimController {
 public:
  Ref<EnemyController> controller;

 protected:
  void GameStateManager_OnStateChanged(core::GameState current, core::GameState last) override;
  void Skin_OnStateChanged(core::ObjectState state) override;

 private:
  void StandIdle();
  void CelebrateSoon();
  void WinBall();
  void SlideAtBall();

  core::ObjectState skinState = core::ObjectState::None;
};

}  // namespace nutmeg::gameplay

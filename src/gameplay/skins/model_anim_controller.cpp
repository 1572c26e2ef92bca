/*
 * Feeds one animator from three sources: the skin's states, the game's states and the road's next
 * target. Derived drivers override the two state handlers and fire triggers through the shared
 * setter, while the target is kept for them to read.
 */
#include "gameplay/skins/model_anim_controller.h"

#include "core/state/game_state_manager.h"
#include "gameplay/run/game_core_manager.h"

namespace nutmeg::gameplay {

void ModelAnimController::SetSkin(ObjectSkinManager& value) {
  // Setting the same skin again must not add a second listener.
  if (skin == &value) return;
  skin = value;
  value.OnStateChanged.Add(*this, &ModelAnimController::Skin_OnStateChanged);
}

void ModelAnimController::SetAnimState(gameplay::AnimState value) {
  animState = value;
  modelAnim->SetTrigger(ToString(value));
}

void ModelAnimController::OnCreate() { modelAnim = node.Get<Animator>(); }

void ModelAnimController::OnFirstFrame() {
  GameCoreManager::OnNextRoadChanged.Add(
      *this, [this](const RoadDataPtr& next, float /*timeLeft*/) { currentRoadData = next; });
  core::GameStateManager::OnStateChanged.Add(*this,
                                             &ModelAnimController::GameStateManager_OnStateChanged);
}

void ModelAnimController::OnDisable() {
  if (!removeListenerAtDisable) return;
  if (skin) skin->OnStateChanged.Remove(*this);
  GameCoreManager::OnNextRoadChanged.Remove(*this);
}

void ModelAnimController::GameStateManager_OnStateChanged(core::GameState current,
                                                          core::GameState /*last*/) {
  const bool paused = current == core::GameState::Pause;
  // The speed is saved before it is zeroed: 1.5 at the pause is 1.5 again at the next state. Every
  // change to another state writes the saved speed, so one set directly during play lasts only if
  // a pause saves it first.
  if (paused) currentSpeed = AnimSpeed();
  SetAnimSpeed(paused ? 0 : currentSpeed);
}

}  // namespace nutmeg::gameplay

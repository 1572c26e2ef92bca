#pragma once

#include "core/state/game_state.h"
#include "engine/anim/animator.h"
#include "gameplay/skins/anim_state.h"
#include "gameplay/skins/object_skin_manager.h"

namespace nutmeg::gameplay {

/// An animation driver: it turns the states of a skin and of the game into triggers of the animator
/// on its node. This base freezes the animator during a pause.
class ModelAnimController : public Component {
 public:
  /// Whether disabling it ends its listening to the skin and to the road, for good.
  bool removeListenerAtDisable = false;

  ObjectSkinManager* Skin() const { return skin; }
  /// Listens to that skin too, from now on.
  void SetSkin(ObjectSkinManager& value);

  float AnimSpeed() const { return modelAnim->speed; }
  void SetAnimSpeed(float value) { modelAnim->speed = value; }

  /// The last one set. Setting fires its trigger, even when it is the same again.
  gameplay::AnimState AnimState() const { return animState; }
  void SetAnimState(gameplay::AnimState value);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  virtual void GameStateManager_OnStateChanged(core::GameState current, core::GameState last);
  virtual void Skin_OnStateChanged(core::ObjectState /*state*/) {}

  Ref<Animator> modelAnim;
  /// The next target.
  RoadDataPtr currentRoadData = std::make_shared<RoadData>();

 private:
  Ref<ObjectSkinManager> skin;
  /// The animator's speed outside a pause.
  float currentSpeed = 1;
  gameplay::AnimState animState = gameplay::AnimState::Idle;
};

}  // namespace nutmeg::gameplay

#pragma once

#include "engine/anim/animator.h"

namespace nutmeg::gameplay {

/// Tells the animator on its node which screen the game is on, by the triggers "LoadMain", "Main",
/// "LoadGame", "InGame", "Result" and "Continue".
class CameraAnimator : public Component {
 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Ref<Animator> anim;
};

}  // namespace nutmeg::gameplay

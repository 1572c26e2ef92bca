#pragma once

#include "gameplay/skins/model_anim_controller.h"

namespace nutmeg::gameplay {

/// The footballer's animation driver.
class CharacterAnimController : public ModelAnimController {
 public:
  /// The animator's float that says how far a pass has got: from 0.2 to 1.
  static constexpr std::string_view passParameter = "PassNormalizedTime";

  /// The way that he runs during one pass, in world units.
  float minDistancePass = 0.5f;
  /// A pass over no more unit gaps than this is not animated.
  int deltaForIgnorePassAnim = 2;

 protected:
  void OnUpdate() override;
  void GameStateManager_OnStateChanged(core::GameState current, core::GameState last) override;
  void Skin_OnStateChanged(core::ObjectState state) override;

 private:
  void Pass(bool toRight);

  bool passedRight = false;
  /// Seconds.
  float elapsedPassAnim = 0;
  float totalTimePassAnim = 0.5f;
};

}  // namespace nutmeg::gameplay

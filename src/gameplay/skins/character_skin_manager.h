/*
 * Declares a skin that holds a reference to its animation driver and registers itself there.
 */
#pragma once

#include "gameplay/skins/model_anim_controller.h"

namespace nutmeg::gameplay {

/// The footballer's skin.
class CharacterSkinManager : public ObjectSkinManager {
 public:
  // Must be set before the first frame; if null, an error is logged and nothing is connected.
  Ref<ModelAnimController> characterAnim;

 protected:
  void OnFirstFrame() override;
};

}  // namespace nutmeg::gameplay

#pragma once

#include "gameplay/skins/object_skin_manager.h"

namespace nutmeg::gameplay {

/// A sample: at each action of a skin, it turns its node by a right angle, there and back.
class PlayerAnimSample : public core::ObjectBase {
 public:
  Ref<ObjectSkinManager> skin;
  /// Seconds.
  float rotateTime = 0.25f;

 protected:
  void OnCreate() override;

 private:
  bool turned = false;
};

}  // namespace nutmeg::gameplay

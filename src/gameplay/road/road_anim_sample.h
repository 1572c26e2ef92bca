#pragma once

#include "gameplay/skins/object_skin_manager.h"

namespace nutmeg::gameplay {

/// Spins its node when a skin's target comes near, and shakes it when the target is missed.
class RoadAnimSample : public core::ObjectBase {
 public:
  Ref<ObjectSkinManager> skin;

  void Rotate();
  void Shake();

 protected:
  void OnCreate() override;
  void OnDisable() override;
};

}  // namespace nutmeg::gameplay

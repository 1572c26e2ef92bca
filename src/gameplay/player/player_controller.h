#pragma once

#include "gameplay/skins/object_skin_manager.h"

namespace nutmeg::gameplay {

/// The footballer's body. It moves over the ground, and carries the skin, which rises and turns.
class PlayerController : public core::ObjectBase {
 public:
  /// Its state follows the body's.
  Ref<ObjectSkinManager> skin;

  void DoInitGame(Vec3 speed);
  /// The skin drops to the ground and faces ahead.
  void DoWaitGameOver();

  void UpdatePosition(Vec3 position);
  /// The yaw of the body, and of the skin on it, in degrees.
  void UpdateRotate(float yaw);
  void UpdateRotateY(float yaw);

 protected:
  void Handle_StateChanged(core::ObjectState state) override;
};

}  // namespace nutmeg::gameplay

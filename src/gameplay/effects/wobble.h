#pragma once

#include "engine/render/mesh_renderer.h"

namespace nutmeg::gameplay {

/// Makes its node's mesh slosh like a liquid when the node moves or turns.
class Wobble : public Component {
 public:
  /// The most that one frame's movement adds.
  float MaxWobble = 0.03f;
  /// Swings a second.
  float WobbleSpeed = 1;
  /// The rate at which it settles, per second.
  float Recovery = 1;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  void Swing(float dt);
  void GatherMovement(float dt);

  Ref<MeshRenderer> rend;
  Vec3 lastPos{0};
  Vec3 lastRot{0};
  /// The size of the swing along x and z.
  Vec2 wobbleAmountToAdd{0};
  float time = 0.5f;
};

}  // namespace nutmeg::gameplay

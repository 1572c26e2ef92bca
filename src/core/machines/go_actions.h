#pragma once

#include "core/helpers/movement_extend.h"
#include "core/machines/go_action.h"

namespace nutmeg::core {

/// Changes three values of the target at the even pace that takes `start` to `end` in `totalTime`.
class GOActionLinear : public GOAction {
 public:
  Vec3 start{0};
  Vec3 end{0};
  /// Puts the target at `start` on entering the state, and at `end` on leaving it.
  bool sync = false;

  void OnEnterState() override;
  void OnExitState() override;

 protected:
  virtual void Place(Vec3 value) = 0;

  /// A second's change.
  Vec3 velocity{0};
};

/// Moves the target along its own axes. `start` and `end` are local positions.
class GOActionMovement final : public GOActionLinear {
 public:
  void PerformAction() override;

 private:
  void Place(Vec3 value) override { target->SetLocalPosition(value); }
};

/// Turns the target. `start` and `end` are local Euler angles.
class GOActionRotation final : public GOActionLinear {
 public:
  void OnEnterState() override;
  void PerformAction() override;

 private:
  void Place(Vec3 value) override { target->SetLocalEuler(value); }

  Vec3 currentEuler{0};
};

/// Throws the target from where it is, never past `end` in the direction of gravity. It needs an
/// `Init` first, which an enter event may make.
class GOActionJump final : public GOAction {
 public:
  /// The local position to land at.
  Vec3 end{0};
  /// The jump's offset; see `MovementExtend::CalculateJumpData`.
  Vec3 height{0};
  JumpData3D jumpData;

  /// A jump on the spot, of `height` and `totalTime`.
  void Init();
  void Init(float t);
  void Init(const JumpData3D& jd) { jumpData = jd; }
  /// Makes it last `jumpTime`, and land where a jump from here would be by then.
  void SetData(float jumpTime);

  void OnEnterState() override;
  void OnExitState() override;
  void PerformAction() override;

 private:
  Vec3 start{0};
};

/// A timer that only raises its events.
class GOActionNothing final : public GOAction {
 public:
  void PerformAction() override {}
};

}  // namespace nutmeg::core

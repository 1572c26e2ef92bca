#pragma once

#include "core/objects/manager.h"
#include "engine/base/curve.h"
#include "gameplay/ball/ball_skin_manager.h"
#include "gameplay/player/player_manager.h"

namespace nutmeg::gameplay {

/// The ball. It is passed ahead to each next target, dribbled after the last note, and in the end
/// shot at the goal or knocked away. The skin's node is what moves. Distances are in world units.
class BallManager : public core::Manager {
 public:
  Ref<PlayerManager> player;
  Ref<BallSkinManager> skin;
  /// The model's spin while the ball moves, in degrees a second.
  float modelRotateSpeed = 10;
  /// Over the time of a pass: the share of the way up to its height, and of the way forward.
  Curve curveMoveY;
  Curve curveMoveZ = Curve::Line(0, 1);
  /// How far to the right of the footballer it is dribbled.
  float followOffset = 0.15f;
  /// The height of a pass over up to 1, 2 and 4 unit gaps, and over more.
  float heightAtX1 = 0;
  float heightAtX2 = 1;
  float heightAtX4 = 2;
  float heightAtX8 = 3;
  /// The goal shot asks for a picture of the screen, in so many seconds.
  Event<float> onScreenShot;

  /// Where its last update found it.
  Vec3 Position() const { return position; }
  /// The model that it was created with, and the one that it has now.
  Node* ModelGO() const { return firstModel; }
  Node* ModelTransform() const { return skin->currentBall; }

  /// Knocks it away by `velocity`, after `delay` seconds.
  void GoOut(Vec3 velocity, float delay);

  void DoInit() override;
  void DoUpdate(float elapsed, float dt) override;
  void DoIdleGame() override;
  void DoRebornGame(const RoadDataPtr& rd) override { RestAt(rd->end); }
  /// The goal shot.
  void DoWaitGameComplete() override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  enum class Motion { None, Pass, Dribble };

  void RestAt(Vec3 place);
  void PassTo(const RoadDataPtr& next, float timeLeft);
  float HeightOver(float unitGaps) const;
  void Fly(float dt);
  void Dribble(float dt);
  void RollTo(Vec3 place, float dt);

  Ref<Node> firstModel;
  Vec3 position{0};
  Motion motion = Motion::None;

  // The pass.
  Vec3 start{0};
  Vec3 end{0};
  float height = 0;
  float moveElapsedTime = 0;
  float moveTotalTime = 0;
};

}  // namespace nutmeg::gameplay

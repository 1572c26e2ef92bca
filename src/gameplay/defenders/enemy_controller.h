#pragma once

#include "gameplay/defenders/enemy_skin_manager.h"
#include "gameplay/road/object_road_data.h"

namespace nutmeg::gameplay {

/// A defender. He stands, or runs in from up the road, until the footballer reaches his target's
/// window; then he curves in at the target; and once the ball is played he chases it and tires.
class EnemyController : public ObjectRoadData {
 public:
  /// Its state follows his.
  Ref<EnemySkinManager> skin;
  /// The rate at which he turns after the ball, per second.
  float followSpeed = 2;
  /// The share of his pace that he loses in each second of the chase.
  float slowdownSpeed = 0.5f;

  /// His local position as of his last update.
  Vec3 Position() const { return position; }
  /// Whether he is running in.
  bool IsRunAtInit() const { return isRunAtInit; }
  /// Whether he is going for the target or the ball. Setting it gives him his full pace back.
  bool IsMove() const { return isMove; }
  void SetIsMove(bool value);

  using ObjectRoadData::DoInit;
  void DoInit(const RoadDataPtr& rd) override;
  /// With a time on the run clock above 0, he runs in from then on, to be in place at his note.
  void DoInit(const RoadDataPtr& rd, float atTime);
  void DoUpdate(float elapsed, float dt) override;
  /// Moves him to a local position in `time` seconds, at an even pace.
  void GoToTarget(Vec3 pos, float time, bool particleActive = false, Action onComplete = {});

 protected:
  void OnDisable() override;
  void Handle_StateChanged(core::ObjectState state) override;

 private:
  void BeginRunIn(const RoadData& road);
  void BeginCurve();
  void RunCurve(float dt);
  void Chase(float dt);
  void Advance(float dt);

  Vec3 position{0};
  Vec3 velocity{0};
  /// The share of `velocity` that he still manages.
  float deltaVelocity = 1;
  bool isMove = false;
  bool isFollowBall = false;

  bool isRunAtInit = false;
  float initAtTime = 0;
  Vec3 initSpeed{0};

  // The curve, and the seconds that he has been on it.
  Vec3 start{0};
  Vec3 bezierPoint{0};
  Vec3 end{0};
  float elapsedMove = 0;
};

}  // namespace nutmeg::gameplay

#include "gameplay/defenders/enemy_controller.h"

#include "core/helpers/movement_extend.h"
#include "engine/tween/node_tweens.h"

namespace nutmeg::gameplay {
namespace {

/// A run-in is this much faster than the road.
constexpr float runInPace = 1.5f;
/// For each star, a run-in closes this share of the way to the target's lane, up to a limit.
constexpr float driftPerStar = 0.25f;
constexpr float longestDrift = 0.7f;

}  // namespace

void EnemyController::SetIsMove(bool value) {
  isMove = value;
  deltaVelocity = 1;
}

void EnemyController::DoInit(const RoadDataPtr& rd) {
  // First, since the animation driver asks when the state changes.
  isRunAtInit = initAtTime > 0 && initAtTime < rd->Time();
  ObjectRoadData::DoInit(rd);
  SetIsMove(false);
  position = rd->enemyData.position;
  if (isRunAtInit) BeginRunIn(*rd);
  node.SetLocalPosition(position);
  skin->node.SetLocalEuler(Vec3(0));
}

void EnemyController::DoInit(const RoadDataPtr& rd, float atTime) {
  initAtTime = atTime;
  DoInit(rd);
}

void EnemyController::DoUpdate(float elapsed, float dt) {
  ObjectRoadData::DoUpdate(elapsed, dt);
  if (isRunAtInit) {
    position -= initSpeed * dt;
    node.SetLocalPosition(position);
  }
  if (isMove) isFollowBall ? Chase(dt) : RunCurve(dt);
}

void EnemyController::GoToTarget(Vec3 pos, float time, bool /*particleActive*/, Action onComplete) {
  MoveLocal(node, pos, time).With(Ease::Linear).OnComplete(std::move(onComplete));
}

void EnemyController::OnDisable() {
  ObjectRoadData::OnDisable();
  // A tackle that is still under way must not drag him along in his next use.
  KillTweens(node);
  SetIsMove(false);
  isFollowBall = false;
  initAtTime = 0;
  initSpeed = Vec3(0);
}

void EnemyController::Handle_StateChanged(core::ObjectState state) {
  ObjectRoadData::Handle_StateChanged(state);
  skin->SetState(state);
  if (state == core::ObjectState::WaitAction) BeginCurve();
  if (state == core::ObjectState::DoAction) isFollowBall = true;
}

void EnemyController::BeginRunIn(const RoadData& road) {
  const float time = road.Time() - initAtTime;
  const float drift = (position.x - road.start.x) * driftPerStar * road.checkpoint;
  initSpeed = {std::clamp(drift, 0.f, longestDrift) / time, 0, road.enemyData.speed.z * runInPace};
  position.z += initSpeed.z * time;
}

// Straight down his own lane at first, then across to a point a unit beyond the target.
void EnemyController::BeginCurve() {
  SetIsMove(true);
  isRunAtInit = false;
  elapsedMove = 0;
  start = position = node.LocalPosition();
  end = roadData->start - Vec3(roadData->enemyData.dir, 0, 0);
  bezierPoint = {start.x, 0, (start.z + end.z) / 2};
}

void EnemyController::RunCurve(float dt) {
  const float duration = roadData->enemyData.time;
  const float along = duration > 0 ? elapsedMove / duration : 1;
  velocity = core::MovementExtend::CalculateQuadraticVelocity(along, start, bezierPoint, end);
  Advance(dt);
  elapsedMove += dt;
}

void EnemyController::Chase(float dt) {
  velocity += (roadData->end - position - velocity) * dt * followSpeed;
  Advance(dt);
  deltaVelocity -= slowdownSpeed * dt;
  if (deltaVelocity <= 0) isMove = false;
}

// Unturned, he faces the footballer: along -z.
void EnemyController::Advance(float dt) {
  position += velocity * dt * deltaVelocity;
  node.SetLocalPosition(position);
  node.SetLocalEuler({0, Degrees(std::atan2(-velocity.z, velocity.x)) - 90, 0});
}

}  // namespace nutmeg::gameplay

#include "gameplay/ball/ball_manager.h"

#include "engine/base/random.h"
#include "engine/tween/node_tweens.h"
#include "gameplay/run/game_core_manager.h"
#include "music/players/sound_manager.h"

namespace nutmeg::gameplay {
namespace {

/// Before his right foot, where the camera behind him sees it. Straight ahead of him, half a unit
/// forward, his legs would hide it from that camera until the first pass.
constexpr Vec3 kickOffSpot{0.3f, 0, 0.45f};
/// A pass takes this share of the gap between two notes, so the ball is there first.
constexpr float passShareOfGap = 0.65f;
/// The rate at which a dribbled ball follows the footballer sideways, per second.
constexpr float dribbleRate = 10;

// Shots and clearances, in world units and seconds.
constexpr float shotLength = 8;
constexpr float highestShot = 0.9f;
constexpr float shotDelay = 0.5f;
constexpr float flightTime = 0.75f;
constexpr float spinTime = 0.5f;
constexpr float screenShotDelay = 1;

Tween Spin(Node& ball, float degrees) {
  return RotateLocal(ball, {0, degrees, 0}, spinTime, Turn::Full).With(Ease::Linear);
}

}  // namespace

void BallManager::GoOut(Vec3 velocity, float delay) {
  motion = Motion::None;
  MoveLocal(skin->node, skin->node.LocalPosition() + velocity, flightTime).After(delay);
  Spin(skin->node, 720).After(delay);
}

void BallManager::DoInit() {
  DoIdleGame();
  skin->node.SetLocalEuler(Vec3(0));
  if (Node* model = ModelTransform()) model->SetLocalEuler(Vec3(0));
}

void BallManager::DoUpdate(float elapsed, float dt) {
  Manager::DoUpdate(elapsed, dt);
  position = skin->node.LocalPosition();
  if (motion == Motion::Dribble) Dribble(dt);
  if (motion == Motion::Pass) Fly(dt);
}

void BallManager::DoIdleGame() { RestAt(kickOffSpot); }

void BallManager::DoWaitGameComplete() {
  motion = Motion::None;
  onScreenShot(screenShotDelay);
  const int side = Random::Range(-1, 2);
  const Vec3 inNet{side, Random::Range(0.f, highestShot),
                   skin->node.LocalPosition().z + shotLength};
  MoveLocal(skin->node, inNet, flightTime)
      .After(shotDelay)
      .OnStart([] { music::SoundManager::Play("sfx_ball_moltrabend_goal_1"); })
      .OnComplete([] { music::SoundManager::Play("sfx_ball_goal"); });
  Spin(skin->node, 360).Loops(3, LoopKind::Incremental);
}

void BallManager::OnCreate() {
  Manager::OnCreate();
  firstModel = skin->currentBall;
}

void BallManager::OnFirstFrame() {
  GameCoreManager::OnNextRoadChanged.Add(*this, &BallManager::PassTo);
}

void BallManager::RestAt(Vec3 place) {
  KillTweens(skin->node);
  skin->node.SetLocalPosition(place);
  motion = Motion::None;
}

void BallManager::PassTo(const RoadDataPtr& next, float /*timeLeft*/) {
  motion = next->NoteType() == music::NoteType::END ? Motion::Dribble : Motion::Pass;
  start = (skin->node.LocalPosition() + player->Position()) / 2.f;
  end = next->start;
  height = HeightOver(next->multiPreByX1);
  moveElapsedTime = 0;
  moveTotalTime = next->DeltaTimeWithPrev() * passShareOfGap;
}

float BallManager::HeightOver(float unitGaps) const {
  if (unitGaps <= 1) return heightAtX1;
  if (unitGaps <= 2) return heightAtX2;
  return unitGaps <= 4 ? heightAtX4 : heightAtX8;
}

void BallManager::Fly(float dt) {
  if (moveElapsedTime >= moveTotalTime) {
    motion = Motion::None;
    skin->node.SetLocalPosition(end);
    return;
  }
  const float along = moveElapsedTime / moveTotalTime;
  moveElapsedTime += dt;
  RollTo({LerpUnclamped(start.x, end.x, along),
          LerpUnclamped(start.y, height, curveMoveY.Evaluate(along)),
          LerpUnclamped(start.z, end.z, curveMoveZ.Evaluate(along))},
         dt);
}

void BallManager::Dribble(float dt) {
  const Vec3 foot = player->Position() + Vec3(followOffset, 0, 0);
  RollTo({LerpUnclamped(position.x, foot.x, dt * dribbleRate), position.y, foot.z}, dt);
}

void BallManager::RollTo(Vec3 place, float dt) {
  skin->node.SetLocalPosition(place);
  if (Node* model = ModelTransform()) model->Rotate({1, 0, 0}, modelRotateSpeed * dt);
}

}  // namespace nutmeg::gameplay

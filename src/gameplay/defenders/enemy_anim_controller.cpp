/*
 * Picks a defender's animation from two sources, the state of his skin and the state of the game.
 * The skin's state is remembered so that, when the game is lost, the one who wins the ball can be
 * told from the rest. His tackle runs in stages, an optional run-up and then a slide; the
 * controller moves him, and the ball's departure is timed to the end of the slide.
 */
#include "gameplay/defenders/enemy_anim_controller.h"

#include "core/state/delay_action.h"
#include "core/state/game_state_manager.h"
#include "engine/base/random.h"
#include "gameplay/ball/ball_manager.h"
#include "gameplay/defenders/enemy_controller.h"
#include "gameplay/run/game_core_manager.h"

namespace nutmeg::gameplay {
namespace {

using core::GameState;
using core::ObjectState;

// The tackle, in world units and seconds.
constexpr float slideLength = 2;
constexpr float slideTime = 0.5f;
constexpr float approachTimePerUnit = 0.25f;
constexpr float shortestApproachTime = 0.25f;
constexpr float clearanceLength = 5;

constexpr float celebrationDelay = 1;

}  // namespace

void EnemyAnimController::GameStateManager_OnStateChanged(GameState current, GameState last) {
  ModelAnimController::GameStateManager_OnStateChanged(current, last);
  // A defender in `MissAction` is busy with the tackle, and standing idle here would replace its
  // animation.
  if (current == GameState::WaitGameOver && skinState != ObjectState::MissAction) {
    StandIdle();
    CelebrateSoon();
  } else if (current == GameState::WaitComplete) {
    SetAnimState(AnimState::Lose);
  }
}

void EnemyAnimController::Skin_OnStateChanged(ObjectState state) {
  skinState = state;
  switch (state) {
    case ObjectState::Init:
      // The answer is ready by now, because the controller's `DoInit` settles it before it lets
      // the state change.
      return controller->IsRunAtInit() ? SetAnimState(AnimState::Run) : StandIdle();
    case ObjectState::WaitAction:
      return SetAnimState(AnimState::Run);
    case ObjectState::HitEnemy:
      return SetAnimState(AnimState::Stumble);
    case ObjectState::MissAction:
      return WinBall();
    default:
      return;
  }
}

void EnemyAnimController::StandIdle() {
  SetAnimState(Random::Range(-1.f, 1.f) < 0 ? AnimState::Idle : AnimState::Idle0);
}

// After a quick restart he may be standing in the next run by then.
void EnemyAnimController::CelebrateSoon() {
  core::DelayAction::Run(celebrationDelay, [self = Ref<EnemyAnimController>(this)] {
    const GameState state = core::GameStateManager::CurrentState();
    if (self && (state == GameState::WaitGameOver || state == GameState::GameOver)) {
      self->SetAnimState(AnimState::Victory);
    }
  });
}

void EnemyAnimController::WinBall() {
  BallManager* ball = GameCoreManager::Ball();
  if (!ball) return;
  const Vec3 toDefender = controller->Position() - ball->Position();
  float approachTime = 0;
  if (toDefender.z > slideLength) {
    // A defender 5 units up the road has 3 to run, which takes 0.75 seconds. At 2.4 units the
    // product would be 0.1, so the lower limit of 0.25 applies.
    approachTime =
        std::max((toDefender.z - slideLength) * approachTimePerUnit, shortestApproachTime);
    // He takes off halfway across to the ball's lane and one slide length short of it along z,
    // which leaves the slide to close the rest.
    const Vec3 takeOff{ball->Position().x + toDefender.x / 2, 0, ball->Position().z + slideLength};
    SetAnimState(AnimState::Run);
    controller->GoToTarget(takeOff, approachTime, false, [this] { SlideAtBall(); });
  } else {
    SlideAtBall();
  }
  // The negative sign sends the ball away from the defender. After a run-up of 0.75 seconds it
  // leaves at 1.25; without one, at 0.5.
  ball->GoOut(-clearanceLength * Normalized(toDefender), approachTime + slideTime);
}

void EnemyAnimController::SlideAtBall() {
  SetAnimState(AnimState::Tackle);
  controller->GoToTarget(GameCoreManager::Ball()->Position(), slideTime);
}

}  // namespace nutmeg::gameplay

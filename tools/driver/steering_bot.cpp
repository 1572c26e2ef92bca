#include "driver/steering_bot.h"

#include <algorithm>

#include "core/state/game_state_manager.h"
#include "engine/app/device.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/player/touch_panel_event_script.h"
#include "gameplay/run/game_core_manager.h"

namespace nutmeg::driver {
namespace {

using core::GameState;
using gameplay::GameCoreManager;
using Kind = PointerInput::Kind;

/// Where a thumb rests: this share of the screen's height from its bottom.
constexpr float fingerHeight = 0.25f;

/// The screen point that stands for the footballer being at `x`.
Vec2 PointFor(float x) {
  const gameplay::DragmentController& follower = *GameCoreManager::Player()->dragCtrl;
  const Vec3 finger{x / follower.dragDelta, 0, follower.defaultTouchZ};
  return {follower.gameCamera->WorldToScreenPoint(finger).x, Screen::Size().y * fingerHeight};
}

}  // namespace

void SteeringBot::Start(Driver& driver, float offset, float earliness) {
  Stop(driver);
  driver.beforeFrame =
      [bot = SteeringBot(driver, offset, std::clamp(earliness, 0.f, nearestFrame))]() mutable {
        bot.BeforeFrame();
      };
}

void SteeringBot::Stop(Driver& driver) {
  driver.beforeFrame = {};
  driver.Touch(Kind::Up, driver.Finger());
}

void SteeringBot::BeforeFrame() {
  if (!driver.FingerIsDown() || held != driver.Finger()) held.reset();
  // It waits a frame more, so as to see what the other press has done to the game.
  const bool fingerIsTaken = driver.FingerIsDown() && !held;
  if (std::exchange(fingerWasTaken, fingerIsTaken) || fingerIsTaken) return;

  const GameState state = core::GameStateManager::CurrentState();
  if ((state != GameState::Ready && state != GameState::Play) || App::Current().IsPaused()) {
    Release();
  } else if (GameCoreManager::ControlType() == gameplay::GameControlType::Drag) {
    Drag();
  } else {
    Tap(state == GameState::Ready);
  }
}

void SteeringBot::Drag() {
  if (!held) return Press(PointFor(GameCoreManager::Player()->Position().x));
  const Vec2 aim = PointFor(GameCoreManager::instance->NextRoad().start.x + offset);
  if (aim == *held) return;
  held = aim;
  driver.Touch(Kind::Move, aim);
}

// A finger that is still down from the last tap is lifted and pressed again in the same frame, so
// that at a low frame rate it can tap in every one.
void SteeringBot::Tap(bool isReady) {
  const GameCoreManager& run = *GameCoreManager::instance;
  // A tap counts at the frame's time, the clock as the frame ends.
  const float tapTime = run.Elapsed() + driver.FrameTime();
  if (isReady || tapTime + driver.FrameTime() * earliness >= run.NextRoad().Time()) {
    return Press(PointFor(0));
  }
  Release();
}

void SteeringBot::Press(Vec2 point) {
  // Not while a screen is still in the way.
  const Node* top = HitTest(point);
  if (!top || !top->Get<gameplay::TouchPanelEventScript>()) return;
  held = point;
  driver.Touch(Kind::Down, point);
}

void SteeringBot::Release() {
  if (held) driver.Touch(Kind::Up, *held);
  held.reset();
}

}  // namespace nutmeg::driver

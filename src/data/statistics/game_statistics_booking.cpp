// The booking of runs into the current stage and the profile. It changes memory only.

#include <algorithm>

#include "core/state/game_state_manager.h"
#include "data/catalogue/item_extend.h"
#include "data/statistics/game_statistics.h"
#include "data/store/data_manager.h"
#include "engine/app/time.h"

namespace nutmeg::data {
namespace {

using core::GameState;

// Both reborn states restart the timer as well, because the failure before them has already been
// booked. Init, GameOver 40 seconds later, RebornContinue, then Complete after 20 more seconds
// books 40 and then 20, without the wait in between.
bool StartsRunTimer(GameState state) {
  return state == GameState::Init || state == GameState::RebornContinue ||
         state == GameState::RebornCheckPoint || state == GameState::Restart;
}

/// 0 for a timer that never started, and when the device's clock was set back.
std::int64_t WholeSecondsSince(DateTime start) {
  if (start == DateTime()) return 0;
  return std::max<std::int64_t>(0, (Time::UtcNow().ticks - start.ticks) / DateTime::ticksPerSecond);
}

// Rounds down, so 0.999 gives 99 and 100 needs full progress. Larger values are capped at 1 first,
// and negative ones give 0.
int WholePercent(float progress) {
  return progress > 0 ? static_cast<int>(std::min(progress, 1.f) * 100) : 0;
}

}  // namespace

void GameStatistics::OnCreate() {
  instance = this;
  core::GameStateManager::OnStateChanged.Add(*this, &GameStatistics::HandleState);
}

void GameStatistics::HandleState(GameState current, GameState /*last*/) {
  // Stands before the early return, so the timer runs even when no stage or profile is loaded yet.
  if (StartsRunTimer(current)) TimePlayInGameStart = Time::UtcNow();
  const StagePtr stage = DataManager::CurrentStage();
  const auto user = DataManager::UserData();
  if (!stage || !user) return;

  switch (current) {
    case GameState::Init:
      onDelScreenShot();
      break;
    case GameState::Play:
      user->SetTotalPlay(user->TotalPlay() + 1);
      ++stage->count;
      ++stage->totalPlay;
      break;
    case GameState::RebornContinue:
    case GameState::RebornCheckPoint:
      ++stage->totalReborn;
      break;
    case GameState::Restart:
      ++stage->totalRestart;
      break;
    case GameState::GameOver:
      ++stage->totalFail;
      BookRun();
      break;
    case GameState::Complete:
      ++stage->totalComplete;
      BookRun();
      break;
    default:
      break;
  }
}

// Uses stage and profile without a null check, so it relies on HandleState having checked both.
void GameStatistics::BookRun() {
  const StagePtr stage = DataManager::CurrentStage();
  TimePlayInGameEnd = WholeSecondsSince(TimePlayInGameStart);
  stage->totalTimePlay += TimePlayInGameEnd;
  // Bookings never lower a stage's best: with 80 stored, a run that reaches 0.55 leaves 80.
  stage->process = std::max(stage->process, WholePercent(Process()));
  stage->star = std::max(stage->star, Stars());

  const auto user = DataManager::UserData();
  user->SetTotalTimePlay(user->TotalTimePlay() + TimePlayInGameEnd);
  // Comes after the stage's stars were raised, so that the total is taken from the updated stage.
  // The profile's level is then set to that same total.
  user->SetTotalStar(ItemExtend::TotalStar());
  user->level = user->TotalStar();
}

}  // namespace nutmeg::data

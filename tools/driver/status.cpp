/*
 * Gathers a snapshot of the game from its managers, the log and the screen, without running a
 * frame. Whatever has no source yet keeps the default value of its field.
 */
#include "driver/status.h"

#include "core/state/game_state_manager.h"
#include "data/statistics/game_statistics.h"
#include "data/store/data_manager.h"
#include "driver/screen_reader.h"
#include "engine/base/log.h"
#include "gameplay/run/game_core_manager.h"
#include "music/players/music_manager.h"

namespace nutmeg::driver {
namespace {

using data::DataManager;
using data::GameStatistics;

void ReadRun(Status& status) {
  // A score below zero is reported as 0.
  status.score = std::max(GameStatistics::Score(), 0);
  status.stars = GameStatistics::Stars();
  status.accuracy = GameStatistics::Accurate;
  if (const auto* run = gameplay::GameCoreManager::instance.Get()) status.clock = run->Elapsed();
}

void ReadProgress(Status& status) {
  // Before the user data exists, the coins, the stage and the songs all stay at their defaults.
  if (!DataManager::UserData()) return;
  status.coins = DataManager::UserData()->TotalCoin();
  if (const data::StagePtr stage = DataManager::CurrentStage()) status.stage = stage->id;
  for (const data::StagePtr& song : DataManager::StageDatas()->list) {
    // Filled by position, so this order must match the fields of `Status::Song`.
    status.songs.push_back({song->id, song->isUnlocked, song->star, song->score});
  }
}

}  // namespace

Status ReadStatus() {
  Status status;
  ReadRun(status);
  ReadProgress(status);
  status.state = NameOf(core::GameStateManager::CurrentState());
  if (const AudioSource* music = music::MusicManager::AudioSourceReal()) {
    status.audio = music->HeardPosition();
  }
  status.texts = TextsOnScreen();
  // These are node names, not the texts on them; `tap` accepts either.
  for (const Node* control : ControlsOnScreen()) status.controls.push_back(control->name);
  status.exceptions = Log::ExceptionCount();
  return status;
}

}  // namespace nutmeg::driver

// The memory that the whole game holds: in a run, over many runs, and with a large song list.

#include <malloc.h>

#include <algorithm>
#include <string>

#include "core/state/game_state_manager.h"
#include "data/store/data_manager.h"
#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "driver/song_chooser.h"
#include "driver/steering_bot.h"
#include "engine/scene/scene.h"
#include "play/returning_player.h"
#include "support/bench.h"
#include "ui/panels/ui_animation.h"

namespace nutmeg::bench {
namespace {

using core::GameState;
using driver::Driver;
using driver::SteeringBot;

/// Seconds; more than any built-in song takes.
constexpr double longestRun = 300;
/// World units beside a target: far enough to miss each one.
constexpr float wideOfTheMark = 3;

bool IsIn(GameState state) { return core::GameStateManager::CurrentState() == state; }

void Until(Driver& game, GameState state, double seconds = 20) {
  if (!game.WaitUntil([state] { return IsIn(state); }, seconds)) {
    throw driver::Failure("Waited in vain for " + std::string(NameOf(state)));
  }
}

bool HasMovingPanel(const Node& node) {
  if (!node.IsActive()) return false;
  const auto* panel = node.Get<ui::UIAnimation>();
  return (panel && panel->IsAnimation()) ||
         std::ranges::any_of(node.Children(), [](auto& child) { return HasMovingPanel(*child); });
}

/// Waits until no panel moves and the control can be reached, and taps it.
void TapWhenStill(Driver& game, const std::string& control) {
  const auto reachable = [&] {
    return !HasMovingPanel(Scene::FrontRoot()) &&
           std::ranges::any_of(driver::ControlsOnScreen(),
                               [&](const Node* node) { return driver::IsCalled(*node, control); });
  };
  if (!game.WaitUntil(reachable, 20)) throw driver::Failure("Waited in vain for " + control);
  game.Tap(control);
}

/// The peak at the end of the last run's play, before its result.
double playedMegabytes = 0;

/// From a run that is loading or ready, through its end, to the menu.
void PlayToMenu(Driver& game, float offset) {
  SteeringBot::Start(game, offset);
  Until(game, GameState::Play);
  if (!game.WaitUntil([] { return !IsIn(GameState::Play); }, longestRun)) {
    throw driver::Failure("The run did not end");
  }
  SteeringBot::Stop(game);
  playedMegabytes = std::max(playedMegabytes, PeakResidentMegabytes());
  TapWhenStill(game, "Home");
  Until(game, GameState::Idle);
}

/// What the process holds once the allocator has handed back the pages it keeps for later.
double TrimmedMegabytes() {
  malloc_trim(0);
  return ResidentMegabytes();
}

/// The first launch goes straight into its song: the bot plays it through to the menu.
void WholeRun(benchmark::State& state) {
  host::TemporaryFolder dataFolder;
  for (auto _ : state) {
    Driver game({.dataFolder = dataFolder.Path()});
    PlayToMenu(game, 0);
    game.Quit();
  }
  Report(state, "MB resident at the most", PeakResidentMegabytes(), 120);
  Report(state, "MB resident at the most before the result", playedMegabytes, 120);
}
BENCHMARK(WholeRun)->Iterations(1)->Unit(benchmark::kMillisecond);

// Whole runs through the result, each after one lost at its first target, all from the menu.
void ManyRuns(benchmark::State& state) {
  constexpr int warmUpRuns = 10;
  constexpr int runs = 50;
  host::TemporaryFolder dataFolder;
  ArrangeSave(dataFolder.Path());
  Driver game({.dataFolder = dataFolder.Path()});
  Until(game, GameState::Idle);
  double warm = 0;
  std::int64_t warmBlocks = 0;
  for (auto _ : state) {
    for (int run = 1; run <= runs; ++run) {
      game.Wait(1);
      driver::ChooseSong(game, "ode_to_joy");
      PlayToMenu(game, run % 2 ? wideOfTheMark : 0);
      if (run == warmUpRuns) {
        warm = TrimmedMegabytes();
        warmBlocks = LiveAllocationCount();
      }
    }
  }
  // Read before the reports, whose names are blocks of their own.
  const auto grownBlocks = static_cast<double>(LiveAllocationCount() - warmBlocks);
  const double grown = TrimmedMegabytes() - warm;
  Report(state, "MB grown from run 10 to run 50", grown, 1);
  Report(state, "blocks grown from run 10 to run 50", grownBlocks, 0);
  game.Quit();
}
BENCHMARK(ManyRuns)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Songs of a stage list that the player has unlocked, with their addresses.
void AddListedSongs(int count) {
  const auto& builtIn = data::DataManager::StageDatas()->list;
  for (int index = 0; index < count; ++index) {
    const data::StageData& model = *builtIn[static_cast<std::size_t>(index) % builtIn.size()];
    auto song = std::make_shared<data::StageData>(model);
    song->id = "listed_" + std::to_string(index);
    song->name = model.name + " " + std::to_string(index);
    song->isUnlocked = true;
    const std::string address = "http://127.0.0.1:9/" + song->id;
    song->SetTrackDatas({{.urlMp3 = address + ".mp3", .urlMid = address + ".mid"}});
    data::DataManager::StageDatas()->list.push_back(song);
  }
}

/// The menu with the built-in songs, and then with 500 more: what the extra ones hold.
void LargeCatalogue(benchmark::State& state) {
  constexpr int extraSongs = 500;
  std::size_t listed = 0;
  const auto menuMegabytes = [&listed](const std::string& folder) {
    Driver game({.dataFolder = folder});
    Until(game, GameState::Idle);
    game.Wait(3);
    const double held = TrimmedMegabytes();
    listed = data::DataManager::StageDatas()->list.size();
    game.Quit();
    return held;
  };
  double extra = 0;
  for (auto _ : state) {
    host::TemporaryFolder few;
    host::TemporaryFolder many;
    ArrangeSave(few.Path());
    ArrangeSave(many.Path(), [] { AddListedSongs(extraSongs); });
    // Once first, so that what any launch leaves behind counts on both sides.
    menuMegabytes(few.Path());
    const double builtInOnly = menuMegabytes(few.Path());
    const std::size_t builtInSongs = listed;
    extra = menuMegabytes(many.Path()) - builtInOnly;
    if (listed != builtInSongs + extraSongs)
      return state.SkipWithError("The songs were not listed");
  }
  Report(state, "MB more for 500 more songs", extra, 30);
}
BENCHMARK(LargeCatalogue)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nutmeg::bench

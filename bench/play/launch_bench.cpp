// How soon a player can act: the menu after a launch, and a run after a song is chosen.

#include <chrono>
#include <stdexcept>

#include "core/state/game_state_manager.h"
#include "driver/driver.h"
#include "driver/song_chooser.h"
#include "support/bench.h"

namespace nutmeg::bench {
namespace {

using Clock = std::chrono::steady_clock;
using core::GameState;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

bool IsIn(GameState state) { return core::GameStateManager::CurrentState() == state; }

/// A data folder with a save in it, so that a launch goes to the menu.
struct Returning {
  Returning() {
    driver::Driver first({.dataFolder = dataFolder.Path()});
    // The first launch goes straight into its song, and saves when it quits.
    if (!first.WaitUntil([] { return IsIn(GameState::Ready); }, 30)) {
      throw std::runtime_error("The first launch did not reach its song");
    }
    first.Quit();
  }
  host::TemporaryFolder dataFolder;
};

// A launch has both clocks to beat: the game's, and that of a process that builds the scene.
void MenuReady(benchmark::State& state) {
  Returning player;
  double wall = 0;
  double game = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    driver::Driver launch({.dataFolder = player.dataFolder.Path()});
    if (!launch.WaitUntil([] { return IsIn(GameState::Idle); }, 10)) {
      return state.SkipWithError("The menu did not come");
    }
    wall = SecondsSince(start);
    game = launch.Elapsed();
    launch.Quit();
  }
  Report(state, "s of game time to the menu", game, 1.5);
  Report(state, "s of wall time to the menu", wall, 1.5);
}
BENCHMARK(MenuReady)->Iterations(3)->Unit(benchmark::kMillisecond);

void SongReady(benchmark::State& state) {
  Returning player;
  driver::Driver launch({.dataFolder = player.dataFolder.Path()});
  if (!launch.WaitUntil([] { return IsIn(GameState::Idle); }, 10)) {
    return state.SkipWithError("The menu did not come");
  }
  launch.Wait(2);
  double game = 0;
  double wall = 0;
  for (auto _ : state) {
    driver::ChooseSong(launch, "ode_to_joy");
    if (!launch.WaitUntil([] { return IsIn(GameState::LoadGame); }, 5)) {
      return state.SkipWithError("The song did not start loading");
    }
    const double loadStart = launch.Elapsed();
    const Clock::time_point start = Clock::now();
    if (!launch.WaitUntil([] { return IsIn(GameState::Ready); }, 10)) {
      return state.SkipWithError("The run was not ready");
    }
    game = launch.Elapsed() - loadStart;
    wall = SecondsSince(start);
    // Back to the menu, as a player would.
    launch.Wait(0.5);
    launch.TapAt(Vec2(launch.host.screenSize) / 2.f);
    launch.Back();
    launch.Wait(0.5);
    launch.Tap("Home");
    launch.Wait(0.5);
    launch.Tap("Ok");
    launch.Wait(2);
  }
  Report(state, "s of game time to Ready", game, 2.5);
  Report(state, "s of wall time to Ready", wall, 2.5);
}
BENCHMARK(SongReady)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nutmeg::bench

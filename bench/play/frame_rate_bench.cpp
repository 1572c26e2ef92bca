// Flawless runs of every built-in song, played by the bot on the headless host at frame rates from
// 10 to 240 a second, in the drag mode and in the tap mode, without the screens.

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <string>
#include <vector>

#include "core/state/game_state_manager.h"
#include "data/statistics/game_statistics.h"
#include "driver/practice.h"
#include "driver/steering_bot.h"
#include "engine/app/device.h"
#include "support/bench.h"

namespace nutmeg::bench {
namespace {

using core::GameState;
using core::GameStateManager;

/// The slow phones, closely, and the usual rates above them.
constexpr int frameRates[] = {10, 11, 12, 13, 14, 15,  18,  20,  24, 30,
                              33, 45, 60, 75, 90, 120, 144, 165, 240};
/// The frame rate at which a phone is too slow to play on.
constexpr double slowestPlayable = 10;

/// While a game is running.
std::vector<std::string> BuiltInSongs() {
  std::vector<std::string> songs;
  for (const auto& entry :
       std::filesystem::directory_iterator(Device::Paths().assets + "/tracks")) {
    if (entry.path().extension() == ".mid") songs.push_back(entry.path().stem().string());
  }
  std::ranges::sort(songs);
  return songs;
}

/// The accuracy of a flawless run, or 0 for one that was lost.
int PlayFlawlessly(driver::Driver& game, const std::string& song) {
  driver::Practice::Begin(song);
  // In the tap mode the latest tap that is still on the beat: in the first frame at or after it.
  driver::SteeringBot::Start(game, 0, 0);
  const auto state = GameStateManager::CurrentState;
  if (!game.WaitUntil([&] { return state() == GameState::Play; }, 10)) return 0;
  while (state() == GameState::Play) game.Step();
  return state() == GameState::WaitComplete ? *data::GameStatistics::Accurate : 0;
}

void FlawlessRuns(benchmark::State& state, scene::ControlMode control) {
  int lowestAllPerfect = 0;
  int worstAccuracy = 100;
  for (auto _ : state) {
    // From the fastest down, until a rate at which some song falls short.
    bool allPerfectSoFar = true;
    for (const int framesPerSecond : std::views::reverse(frameRates)) {
      host::TemporaryFolder dataFolder;
      driver::Driver game({.dataFolder = dataFolder.Path(),
                           .game = {control},
                           .framesPerSecond = framesPerSecond,
                           .buildScene = driver::Practice::BuildScene});
      for (const std::string& song : BuiltInSongs()) {
        const int accuracy = PlayFlawlessly(game, song);
        worstAccuracy = std::min(worstAccuracy, accuracy);
        allPerfectSoFar = allPerfectSoFar && accuracy == 100;
        if (accuracy < 100) {
          state.counters[song + " at " + std::to_string(framesPerSecond) + " fps"] = accuracy;
        }
      }
      if (allPerfectSoFar) lowestAllPerfect = framesPerSecond;
    }
  }
  if (lowestAllPerfect == 0) lowestAllPerfect = frameRates[std::size(frameRates) - 1] + 1;
  Report(state, "lowest fps, every song at 100 from it up", lowestAllPerfect, slowestPlayable);
  Report(state, "% accuracy short of 100 at worst", 100 - worstAccuracy, 0);
}
BENCHMARK_CAPTURE(FlawlessRuns, Drag, scene::ControlMode::Drag)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FlawlessRuns, Tap, scene::ControlMode::Tap)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace nutmeg::bench

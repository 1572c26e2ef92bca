// A four-minute song of the player's own, from the file picker until it is a song of the list.

#include <algorithm>

#include "core/state/game_state_manager.h"
#include "data/store/data_manager.h"
#include "driver/song_chooser.h"
#include "play/long_song_run.h"
#include "play/returning_player.h"
#include "support/bench.h"

namespace nutmeg::bench {
namespace {

bool IsAdded(const std::string& id) {
  const data::StagePtr song = data::DataManager::StageDatas()->Find(id);
  return song && song->midiType == data::MidiType::Local;
}

void AddOwnSong(benchmark::State& state) {
  host::TemporaryFolder dataFolder;
  host::TemporaryFolder music;
  const std::string path = music / "Long Night - Three Tunes.mp3";
  ArrangeSave(dataFolder.Path());
  driver::Driver game({.dataFolder = dataFolder.Path()});
  WriteLongSong(path);
  constexpr double launchTime = 20;
  if (!game.WaitUntil(
          [] { return core::GameStateManager::CurrentState() == core::GameState::Idle; },
          launchTime)) {
    return state.SkipWithError("The menu did not open");
  }
  game.Wait(1);
  driver::ChooseSong(game, "");
  game.Wait(0.5);
  game.Pick(path);

  double longest = 0;
  int frames = 0;
  constexpr int frameLimit = 60 * 120;
  for (auto _ : state) {
    while (!IsAdded("Long_Night_Three_Tunes") && frames < frameLimit) {
      const double start = ThreadSeconds();
      game.Step();
      longest = std::max(longest, ThreadSeconds() - start);
      ++frames;
    }
  }
  if (!IsAdded("Long_Night_Three_Tunes")) return state.SkipWithError("The song was not made");
  Report(state, "ms of logic in the longest frame", longest * 1000, 8);
  state.counters["frames"] = frames;
}
BENCHMARK(AddOwnSong)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nutmeg::bench

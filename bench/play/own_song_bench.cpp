// A song of the player's own, from the file picker until it is a song of the list: the frames
// while a four-minute one is made, and the memory of making one of four minutes and one of an hour.

#include <fmt/core.h>

#include <algorithm>
#include <optional>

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

/// The analysis holds what it measures of each frame, and no more of the song than a few parts of
/// it at a time, so that a long mix needs little more memory than a song.
constexpr double longSongMemoryShare = 1.5;

/// A returning player adds the song at `path` from the menu.
bool AddFromTheMenu(const std::string& path, const std::string& id) {
  host::TemporaryFolder dataFolder;
  ArrangeSave(dataFolder.Path());
  driver::Driver game({.dataFolder = dataFolder.Path()});
  if (!game.WaitUntil(
          [] { return core::GameStateManager::CurrentState() == core::GameState::Idle; }, 20)) {
    return false;
  }
  game.Wait(1);
  driver::ChooseSong(game, "");
  game.Wait(0.5);
  game.Pick(path);
  return game.WaitUntil([&] { return IsAdded(id); }, 600);
}

/// Each song is added in a process of its own, so that each peak is its own.
void OwnSongOfAnHour(benchmark::State& state) {
  host::TemporaryFolder music;
  for (const int minutes : {4, 60}) {
    const EmptyGame game;  // Only while the song is written.
    if (!WriteSongOfMinutes(music / fmt::format("Mix {}.mp3", minutes), minutes))
      return state.SkipWithError("This needs LAME: scripts/setup test");
  }
  std::optional<double> short4, long60;
  for (auto _ : state) {
    short4 = PeakOfChild([&] { return AddFromTheMenu(music / "Mix 4.mp3", "Mix_4"); });
    long60 = PeakOfChild([&] { return AddFromTheMenu(music / "Mix 60.mp3", "Mix_60"); });
  }
  if (!short4 || !long60) return state.SkipWithError("A song was not made");
  Report(state, "4-minute MP3, peak resident MB", *short4, 200);
  Report(state, "60-minute MP3, the same", *long60, longSongMemoryShare * *short4);
}
BENCHMARK(OwnSongOfAnHour)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nutmeg::bench

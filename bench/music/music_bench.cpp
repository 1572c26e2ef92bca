#include <fmt/core.h>

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/io/resources.h"
#include "engine/scene/scene.h"
#include "host/common/temporary_folder.h"
#include "music/analysis/midi_creator.h"
#include "music/chart/midi_helper.h"
#include "support/bench.h"

namespace nutmeg::music {
namespace {

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The wall time of the analysis when it held the whole song in memory, at the slowest of eight
/// runs on a 15-core machine under the load of other builds; reading the song a part at a time must
/// not be slower.
constexpr double secondsWhenTheSongWasHeld = 0.37;

void SongToNoteFile(benchmark::State& state) {
  bench::EmptyGame game;
  const std::string song = game.dataFolder / "song.mp3";
  if (!bench::WriteSongOfMinutes(song, 4))
    return state.SkipWithError("This needs LAME: scripts/setup test");
  Scene::Root().AddChild("Creator").Add<MidiCreator>();

  const double began = WallSeconds();
  const std::clock_t processorBegan = std::clock();
  for (auto _ : state) {
    std::optional<data::FileStatus> outcome;
    const AudioClipPtr clip = AudioClip::FromFile(song);
    clip->name = "song";
    MidiCreator::CreatMidiFile(
        [&](const std::string&, data::FileStatus status) { outcome = status; }, clip);
    while (!outcome) game.host.Step(bench::frameTime);
    if (outcome != data::FileStatus::Success) return state.SkipWithError("The song gave no notes");
  }
  const double runs = static_cast<double>(state.iterations());
  bench::Report(state, "4-minute MP3 to note file, s", (WallSeconds() - began) / runs,
                secondsWhenTheSongWasHeld);
  bench::Report(state, "the same, processor s on all threads",
                static_cast<double>(std::clock() - processorBegan) / CLOCKS_PER_SEC / runs, 0.6);
  bench::Report(state, "peak memory, MB", bench::PeakResidentMegabytes(), 150);
}
BENCHMARK(SongToNoteFile)->Iterations(5)->Unit(benchmark::kMillisecond);

/// The analysis holds what it measures of each frame, and no more of the song than a few parts of
/// it at a time, so that a long mix needs little more memory than a song.
constexpr double longSongMemoryShare = 1.5;

/// `nutmeg-tools notes` on a song of four minutes and one of an hour, each in a process of its own.
void NotesOfALongSong(benchmark::State& state) {
  const host::TemporaryFolder folder;
  for (const int minutes : {4, 60}) {
    const bench::EmptyGame game;  // Only while the song is written.
    if (!bench::WriteSongOfMinutes(folder / fmt::format("{}.mp3", minutes), minutes))
      return state.SkipWithError("This needs LAME: scripts/setup test");
  }
  std::optional<double> short4, long60;
  for (auto _ : state) {
    short4 = bench::PeakOfProgram("nutmeg-tools", {"notes", folder / "4.mp3", folder / "4.mid"});
    long60 = bench::PeakOfProgram("nutmeg-tools", {"notes", folder / "60.mp3", folder / "60.mid"});
  }
  if (!short4 || !long60) return state.SkipWithError("nutmeg-tools notes failed");
  bench::Report(state, "4-minute MP3, peak MB of nutmeg-tools notes", *short4, 150);
  bench::Report(state, "60-minute MP3, the same", *long60, longSongMemoryShare * *short4);
}
BENCHMARK(NotesOfALongSong)->Iterations(1)->Unit(benchmark::kMillisecond);

void NoteFileToChart(benchmark::State& state) {
  bench::EmptyGame game;
  const Bytes file = Resources::Read("tracks/can_can.mid").value();
  for (auto _ : state) MidiHelper::GetNotesFromBytes({}, file, data::MidiType::Default);
  state.counters["notes"] = static_cast<double>(MidiHelper::NoteDatas().size());
}
BENCHMARK(NoteFileToChart)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nutmeg::music

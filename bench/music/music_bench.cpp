#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/io/resources.h"
#include "engine/scene/scene.h"
#include "music/analysis/midi_creator.h"
#include "music/chart/midi_helper.h"
#include "support/bench.h"

namespace nutmeg::music {
namespace {

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Three built-in songs end to end, cut to four minutes and encoded again, at 192 kbit/s.
bool MakeFourMinuteMp3(const std::string& path) {
  std::string command = "(";
  for (const std::string id : {"can_can", "toreador", "korobeiniki"}) {
    command +=
        "lame --quiet --decode -t '" + Resources::Find("tracks/" + id, {".mp3"}).value() + "' -; ";
  }
  command +=
      ") | head -c $((240 * 44100 * 4)) | lame --quiet -r -q 7 -b 192 - '" + path + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return false;
  const AudioClipPtr clip = AudioClip::FromFile(path);
  return clip && clip->Length() >= 240;
}

void SongToNoteFile(benchmark::State& state) {
  bench::EmptyGame game;
  const std::string song = game.dataFolder / "song.mp3";
  if (!MakeFourMinuteMp3(song)) return state.SkipWithError("This needs LAME: scripts/setup test");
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
  bench::Report(state, "4-minute MP3 to note file, s", (WallSeconds() - began) / runs, 0.6);
  bench::Report(state, "the same, processor s on all threads",
                static_cast<double>(std::clock() - processorBegan) / CLOCKS_PER_SEC / runs, 0.6);
  bench::Report(state, "peak memory, MB", bench::PeakResidentMegabytes(), 150);
}
BENCHMARK(SongToNoteFile)->Iterations(5)->Unit(benchmark::kMillisecond);

void NoteFileToChart(benchmark::State& state) {
  bench::EmptyGame game;
  const Bytes file = Resources::Read("tracks/can_can.mid").value();
  for (auto _ : state) MidiHelper::GetNotesFromBytes({}, file, data::MidiType::Default);
  state.counters["notes"] = static_cast<double>(MidiHelper::NoteDatas().size());
}
BENCHMARK(NoteFileToChart)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nutmeg::music

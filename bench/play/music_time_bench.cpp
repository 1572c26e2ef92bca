// The music against the run clock over a song of four minutes, with pauses, a trip to the
// background and two continues: on the headless host at several frame rates, and in a real window.

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "driver/driver.h"
#include "driver/practice.h"
#include "engine/app/device.h"
#include "engine/scene/scene.h"
#include "host/desktop/desktop_host.h"
#include "host/virtual_display.h"
#include "play/long_song_run.h"
#include "support/bench.h"

namespace nutmeg::bench {
namespace {

/// Seconds, at the least, of the song.
constexpr float fourMinutes = 240;
/// Seconds that the game spends in the background.
constexpr double awayTime = 3;
/// The spread that a player cannot tell from none, in milliseconds.
constexpr double spreadTarget = 3;

AudioClipPtr LongSong(const host::TemporaryFolder& folder) {
  const std::string path = folder / "long_song.mp3";
  WriteLongSong(path);
  return AudioClip::FromFile(path);
}

/// The practice field with the run that plays it, in the tap mode.
LongSongRun& BuildLongSongRun(const host::TemporaryFolder& folder) {
  driver::Practice::BuildScene({.control = scene::ControlMode::Tap});
  auto& run = Scene::Root().AddChild("Player").Add<LongSongRun>();
  run.song = LongSong(folder);
  return run;
}

void ReportRun(benchmark::State& state, const LongSongRun& run) {
  if (run.song->Length() < fourMinutes) return state.SkipWithError("The song is too short");
  if (run.Continues() < 2 || run.Reached() < run.song->Length() - 10) {
    return state.SkipWithError("The run did not reach the end of the song");
  }
  Report(state, "ms of spread, music against clock", run.Spread() * 1000, spreadTarget);
  state.counters["frames of play"] = run.Frames();
}

void LongSongHeadless(benchmark::State& state) {
  host::TemporaryFolder dataFolder;
  const auto framesPerSecond = static_cast<int>(state.range(0));
  Ref<LongSongRun> run;
  driver::Driver game(
      {.dataFolder = dataFolder.Path(),
       .framesPerSecond = framesPerSecond,
       .buildScene = [&](const scene::GameOptions&) { run = BuildLongSongRun(dataFolder); }});
  bool leaves = false;
  run->leaveForAMoment = [&leaves] { leaves = true; };
  constexpr double longestRun = 600;
  for (auto _ : state) {
    while (!run->IsOver() && game.Elapsed() < longestRun) {
      game.Step();
      if (!std::exchange(leaves, false)) continue;
      game.SetBackground(true);
      game.Wait(awayTime);
      game.SetBackground(false);
    }
  }
  ReportRun(state, *run);
}
BENCHMARK(LongSongHeadless)
    ->Arg(30)
    ->Arg(60)
    ->Arg(144)
    ->Arg(165)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// Runs an xdotool command on the game's window.
void ToWindow(const std::string& commands) {
  if (std::system(("xdotool search --name '^Nutmeg$' " + commands).c_str()) != 0) {
    throw std::runtime_error("xdotool: " + commands);
  }
}

/// Brings the window back once the game has seen that it went, and closes it after the run.
struct WindowKeeper : Component {
  Ref<LongSongRun> run;
  void OnApplicationPause(bool paused) override {
    if (paused) ToWindow("windowmap %1");
  }
  void OnLateUpdate() override {
    if (run->IsOver()) App::Current().Quit();
  }
};

/// Real time, in a window under Xvfb with SDL's disk sound device.
void LongSongDesktop(benchmark::State& state) {
  const test::VirtualDisplay display;
  host::TemporaryFolder folder;
  setenv("SDL_AUDIODRIVER", "disk", true);
  setenv("SDL_DISKAUDIOFILE", (folder / "sound.raw").c_str(), true);
  host::DesktopHost desktop(folder / "data");
  const App app(desktop);
  LongSongRun& run = BuildLongSongRun(folder);
  Scene::Root().AddChild("Window keeper").Add<WindowKeeper>().run = run;
  Screen::targetFrameRate = static_cast<int>(state.range(0));
  run.leaveForAMoment = [] { ToWindow("windowunmap %1"); };
  for (auto _ : state) desktop.Run();
  test::KeepLibrariesLoaded();
  ReportRun(state, run);
}
BENCHMARK(LongSongDesktop)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace nutmeg::bench

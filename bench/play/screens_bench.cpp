// What each screen costs the processor to draw on the software renderer, beside the run's pitch.
//
// One launch visits every screen as a player would, and draws every frame. The figures are the
// whole process's processor time, since the software renderer draws on threads of its own, and
// each screen's target is a share of what the run cost in the same process.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "core/state/game_state_manager.h"
#include "driver/driver.h"
#include "driver/song_chooser.h"
#include "driver/steering_bot.h"
#include "support/bench.h"

namespace nutmeg::bench {
namespace {

using core::GameState;
using driver::Driver;

/// Each screen is drawn in a few stretches, and the cheapest counts: other work on a busy machine
/// slows the software renderer's threads, and never makes them faster.
constexpr int stretches = 4;
constexpr int framesInAStretch = 60;
/// A screen may cost this much more than the run's pitch.
constexpr double mostOverTheRun = 1.25;
/// What the run's pitch cost before the menus were made to cost what they show, on the software
/// renderer of a 15-core machine under the load of other builds (37 to 54 ms).
constexpr double runMilliseconds = 45;

double ProcessSeconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

struct Figure {
  std::string screen;
  double milliseconds;
};

class Tour {
 public:
  explicit Tour(Driver& game) : game(game) {}

  /// Lets the screen settle, and then draws it for a while.
  void Measure(const std::string& screen, double settle = 1, int frames = framesInAStretch) {
    game.Wait(settle);
    double least = INFINITY;
    for (int stretch = 0; stretch < stretches; ++stretch) {
      const double start = ProcessSeconds();
      for (int frame = 0; frame < frames; ++frame) game.Step();
      least = std::min(least, (ProcessSeconds() - start) * 1000 / frames);
    }
    figures.push_back({screen, least});
  }

  void Until(GameState state, double seconds) {
    const auto reached = [state] { return core::GameStateManager::CurrentState() == state; };
    if (!game.WaitUntil(reached, seconds)) {
      throw driver::Failure("The game never came to " + std::string(NameOf(state)));
    }
  }

  /// Opens a menu's popup with its tile, measures it, and closes it with the back key.
  void MeasurePopup(const std::string& tile, const std::string& screen) {
    game.Tap(tile);
    Measure(screen, 1.5);
    game.Back();
    game.Wait(1);
  }

  Driver& game;
  std::vector<Figure> figures;
};

void Visit(Tour& tour) {
  Driver& game = tour.game;
  // A first launch goes straight into its song.
  tour.Until(GameState::Ready, 30);
  tour.Measure("touch to start");
  driver::SteeringBot::Start(game);
  tour.Until(GameState::Play, 5);
  tour.Measure("the run");
  tour.Until(GameState::Complete, 400);
  tour.Measure("the result", 5);

  game.Tap("Home");
  tour.Until(GameState::Idle, 10);
  tour.Measure("song list", 3);
  tour.MeasurePopup("Balls", "ball shop");
  tour.MeasurePopup("Characters", "character shop");
  tour.MeasurePopup("Themes", "theme shop");
  tour.MeasurePopup("Settings", "settings");
  game.Back();
  tour.Measure("quit box");
  game.Back();
  game.Wait(1);

  driver::ChooseSong(game, "ode_to_joy");
  tour.Until(GameState::LoadGame, 5);
  // The loading screen stays for about two seconds, and is in place after a quarter of one.
  tour.Measure("loading", 0.25, framesInAStretch / 3);
  tour.Until(GameState::Play, 10);
  game.Wait(1);
  game.Tap("Pause");
  tour.Measure("pause");
  game.Tap("Home");
  tour.Measure("message box");
}

void ScreensDrawn(benchmark::State& state) {
  host::TemporaryFolder dataFolder;
  Driver game({.dataFolder = dataFolder.Path()});
  if (!game.host.UseGraphics()) return state.SkipWithError("There is no graphics driver");
  game.host.drawsFrames = true;
  Tour tour(game);
  for (auto _ : state) {
    try {
      Visit(tour);
    } catch (const driver::Failure& failure) {
      return state.SkipWithError(failure.what());
    }
  }
  game.Quit();

  double run = 0;
  for (const auto& [screen, milliseconds] : tour.figures) {
    if (screen == "the run") run = milliseconds;
  }
  for (const auto& [screen, milliseconds] : tour.figures) {
    const double target = screen == "the run" ? runMilliseconds : run * mostOverTheRun;
    Report(state, screen + ": processor ms a frame", milliseconds, target);
    // At 60 frames a second, a millisecond a frame is 6 % of a core.
    Report(state, screen + ": % of a core at 60 fps", milliseconds * 6, target * 6);
  }
}
BENCHMARK(ScreensDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nutmeg::bench

// A run along the longest road there is, steered by the bot, without the screens.

#include <algorithm>
#include <chrono>

#include "core/settings/quality_manager.h"
#include "core/state/game_state_manager.h"
#include "data/statistics/game_statistics.h"
#include "driver/practice.h"
#include "driver/steering_bot.h"
#include "engine/render/graphics.h"
#include "gameplay/defenders/enemies_manager.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/road/road_manager.h"
#include "gameplay/run/game_core_manager.h"
#include "music/chart/midi_utils.h"
#include "support/bench.h"

namespace nutmeg::bench {
namespace {

using driver::Practice;

/// Quick runs, steady notes and slow ones with defenders, over and over.
music::NoteList ThousandNotes() {
  constexpr float gaps[] = {0.25f, 0.25f, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 1, 1, 0.25f, 0.25f, 0.5f};
  music::NoteList notes{std::make_shared<music::NoteData>()};
  for (int index = 1; index < 1000; ++index) {
    music::NoteData& last = *notes.back();
    last.deltaTimeWithNext = index == 1 ? 3 : gaps[index % std::size(gaps)];
    notes.push_back(std::make_shared<music::NoteData>(
        music::NoteData{.index = index,
                        .atTime = last.atTime + last.deltaTimeWithNext,
                        .deltaTimeWithPrev = last.deltaTimeWithNext,
                        .deltaTimeWithNext = 1}));
  }
  return music::MidiUtils::UpdateNoteType(notes);
}

struct LongRun {
  LongRun() {
    core::QualityManager::SetQuality(core::Quality::High);
    Practice::Begin(ThousandNotes(), LoadAudioClip("tracks/ode_to_joy"));
    driver::SteeringBot::Start(game);
    // Past the start, and until the pools and the lists have grown.
    game.Wait(20);
  }

  static bool IsIn(core::GameState state) {
    return core::GameStateManager::CurrentState() == state;
  }

  /// Differs after a frame in which the next target changed, a zone was crossed, a piece retired or
  /// a star was won (its cheer comes a moment after the target that earned it).
  auto Changes() const {
    return std::tuple(field.run->NextRoadIndex(), field.player->State(),
                      field.roads->allChildren.size(), field.defenders->allChildren.size(),
                      data::GameStatistics::Stars());
  }

  host::TemporaryFolder dataFolder;
  driver::Driver game{{.dataFolder = dataFolder.Path(), .buildScene = Practice::BuildScene}};
  scene::PlayField& field = Practice::Field();
};

void RunLogic(benchmark::State& state) {
  LongRun run;
  std::vector<double> seconds;
  int quietFrames = 0;
  int quietFramesThatAllocate = 0;
  for (auto _ : state) {
    while (LongRun::IsIn(core::GameState::Play)) {
      run.game.beforeFrame();
      const auto changes = run.Changes();
      const std::int64_t allocations = AllocationCount();
      const double start = ThreadSeconds();
      run.game.host.Step(frameTime);
      const double took = ThreadSeconds() - start;
      if (run.Changes() == changes && LongRun::IsIn(core::GameState::Play)) {
        ++quietFrames;
        quietFramesThatAllocate += AllocationCount() != allocations;
      }
      seconds.push_back(took);
    }
  }
  if (!LongRun::IsIn(core::GameState::WaitComplete)) return state.SkipWithError("The run was lost");
  std::sort(seconds.begin(), seconds.end());
  Report(state, "ms a frame, 99th percentile", seconds[seconds.size() * 99 / 100] * 1000, 0.25);
  Report(state, "quiet frames that allocate", quietFramesThatAllocate, 0);
  state.counters["quiet frames"] = quietFrames;
}
BENCHMARK(RunLogic)->Iterations(1)->Unit(benchmark::kMillisecond);

// By the wall clock, since a software renderer draws on threads of its own.
void RunDrawn(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  LongRun run;
  if (!run.game.host.UseGraphics()) return state.SkipWithError("There is no graphics driver");
  run.game.host.drawsFrames = true;
  run.game.Wait(0.5);
  int drawCalls = 0;
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    run.game.Step();
    drawCalls = std::max(drawCalls, Graphics::DrawCalls());
  }
  const std::chrono::duration<double, std::milli> took = Clock::now() - start;
  Report(state, "ms a frame", took.count() / static_cast<double>(state.iterations()), 10);
  Report(state, "draw calls", drawCalls, 60);
}
BENCHMARK(RunDrawn)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nutmeg::bench

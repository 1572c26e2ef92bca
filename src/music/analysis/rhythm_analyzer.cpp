/*
 * Runs one song analysis at a time on a job of its own and lets the caller poll its progress and
 * result. Starting another, or destroying the component, first cancels the run that is under way.
 */
#include "music/analysis/rhythm_analyzer.h"

#include <optional>

#include "engine/app/job.h"
#include "music/analysis/rhythm_analysis.h"

namespace nutmeg::music {

struct RhythmAnalyzer::Run {
  Run(MonoSound sound, float context)
      : thread(RealWork::Kind::Paced, [this, sound = std::move(sound), context](const auto&) {
          try {
            result = AnalyseRhythm(sound, context, job);
          } catch (const AnalysisCancelled&) {
            // Nobody is left to want the result.
          }
        }) {}
  ~Run() { job.Cancel(); }

  AnalysisJob job;
  std::optional<RhythmData> result;
  Job thread;  // Last, so that it has ended before the rest goes.
};

RhythmAnalyzer::RhythmAnalyzer() = default;
RhythmAnalyzer::~RhythmAnalyzer() = default;

void RhythmAnalyzer::Analyze(AudioClipPtr clip, float initialLength) {
  // Assigning alone would start the new run before the old one is cancelled.
  run.reset();
  run = std::make_unique<Run>(clip ? MonoSound::Of(clip) : MonoSound{}, initialLength);
}

float RhythmAnalyzer::Progress() const {
  if (!run) return 0;
  return IsDone() ? 1 : std::min(run->job.Progress(), 1.0f);
}

bool RhythmAnalyzer::IsDone() const { return run && run->thread.IsDone(); }

// The worker writes `result`, so it is read only after the thread is done.
const RhythmData* RhythmAnalyzer::Result() const {
  return IsDone() && run->result ? &*run->result : nullptr;
}

}  // namespace nutmeg::music

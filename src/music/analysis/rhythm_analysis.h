#pragma once

#include "music/analysis/analysis_job.h"
#include "music/analysis/mono_sound.h"
#include "music/analysis/rhythm_data.h"

namespace nutmeg::music {

/// Finds the onsets, beats and chroma notes of a song. It blocks until done, or throws
/// AnalysisCancelled. The result does not depend on the number of threads.
///
/// `context` is how many seconds to each side an onset's strength is measured against.
RhythmData AnalyseRhythm(const MonoSound& sound, float context, AnalysisJob& job);

}  // namespace nutmeg::music

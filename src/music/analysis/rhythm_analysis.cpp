#include "music/analysis/rhythm_analysis.h"

#include <cmath>

#include "music/analysis/detectors.h"
#include "music/analysis/novelty.h"
#include "music/analysis/song_signal.h"

namespace nutmeg::music {
namespace {

/// The lowest rate that an MP3 can have.
constexpr int lowestSampleRate = 8000;

/// A shorter sound has no rhythm to play: a click, or the end of a file.
constexpr double shortest = 0.5;

/// Below this level (-70 dB) there is only the noise of the recording.
constexpr float silence = 3e-4f;

/// About what each step takes of the time.
constexpr float signalShare = 0.45f;
constexpr float noveltyShare = 0.35f;
constexpr float chromaShare = 0.15f;
constexpr float beatShare = 0.05f;

/// The tracker keeps time through silence too, but there are no beats before the music or after.
void DropBeatsOutsideMusic(RhythmData& data) {
  constexpr float margin = 0.1f;
  const std::vector<Onset>& onsets = data.onsets.features;
  std::erase_if(data.beats.features, [&](const Beat& beat) {
    return onsets.size() < 2 || beat.time < onsets.front().time - margin ||
           beat.time > onsets.back().time + margin;
  });
}

}  // namespace

RhythmData AnalyseRhythm(const MonoSound& sound, float context, AnalysisJob& job) {
  RhythmData data;
  if (sound.sampleRate < lowestSampleRate || sound.length < shortest * sound.sampleRate)
    return data;
  const Signal signal = Signal::From(sound, job, signalShare);
  if (!std::isfinite(signal.level) || signal.level < silence) return data;

  const Novelty novelty = Novelty::Of(signal, job, noveltyShare);
  data.beats.features = FindBeats(novelty);
  data.onsets.features = FindOnsets(novelty, data.beats.features, context);
  job.Advance(beatShare);
  data.chroma.features = FindChroma(signal, data.onsets.features, job, chromaShare);
  DropBeatsOutsideMusic(data);
  return data;
}

}  // namespace nutmeg::music

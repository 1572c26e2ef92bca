#include "music/analysis/rhythm_analysis.h"

#include <algorithm>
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

/// About what each step takes of the time: the first reading of the song for its level, the
/// second for its frames, and the rest.
constexpr float levelShare = 0.35f;
constexpr float framesShare = 0.6f;
constexpr float beatShare = 0.05f;

/// Measures the novelty and the pitch profiles of every frame, in one more reading of the signal,
/// a part at a time on the job's workers.
void MeasureFrames(const Signal& signal, Novelty& novelty, std::vector<PitchProfile>& profiles,
                   AnalysisJob& job) {
  const NoveltyMeter noveltyMeter(signal);
  const ChromaMeter chromaMeter(signal);
  novelty = noveltyMeter.Blank();
  profiles = chromaMeter.Blank();
  const std::size_t parts = signal.PartCount();
  job.ForSlices(parts, parts, framesShare, [&](std::size_t part, std::size_t) {
    const auto share = [&](std::size_t count, std::size_t of) { return count * of / parts; };
    const std::size_t from = share(noveltyMeter.FrameCount(), part);
    const std::size_t to = share(noveltyMeter.FrameCount(), part + 1);
    const std::size_t chromaFrom = share(chromaMeter.FrameCount(), part);
    const std::size_t chromaTo = share(chromaMeter.FrameCount(), part + 1);

    // What both read of the signal.
    std::size_t first = signal.Length();
    std::size_t last = 0;
    const auto take = [&](std::pair<std::size_t, std::size_t> range) {
      first = std::min(first, range.first);
      last = std::max(last, range.second);
    };
    std::pair<std::size_t, std::size_t> thinned;
    if (from < to) take(noveltyMeter.Needs(from, to));
    if (chromaFrom < chromaTo) {
      thinned = chromaMeter.Needs(chromaFrom, chromaTo);
      take(chromaMeter.Thinned().Needs(thinned.first, thinned.second));
    }
    if (first >= last) return;

    const SignalPart read = signal.Read(first, last);
    if (from < to) noveltyMeter.Measure(read, from, to, novelty);
    if (chromaFrom < chromaTo) {
      chromaMeter.Measure(chromaMeter.Thinned().ThinFrom(read, thinned.first, thinned.second),
                          chromaFrom, chromaTo, profiles);
    }
  });
}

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
  const Signal signal = Signal::From(sound, job, levelShare);
  if (!std::isfinite(signal.level) || signal.level < silence) return data;

  Novelty novelty;
  std::vector<PitchProfile> profiles;
  MeasureFrames(signal, novelty, profiles, job);
  data.beats.features = FindBeats(novelty);
  data.onsets.features = FindOnsets(novelty, data.beats.features, context);
  job.Advance(beatShare);
  data.chroma.features = FindChroma(profiles, data.onsets.features);
  DropBeatsOutsideMusic(data);
  return data;
}

}  // namespace nutmeg::music

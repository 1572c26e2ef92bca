#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <optional>
#include <span>

#include "music/analysis/detectors.h"
#include "music/analysis/novelty.h"
#include "music/analysis/onset_judge.h"

namespace nutmeg::music {
namespace {

// Every peak of the novelty may be an onset; the judge, taught on songs whose onsets are known,
// tells from its traits whether it is one. The traits below are those it was taught with: a change
// to them needs `nutmeg-content judge` to teach it again.

/// A peak is the highest novelty within this many seconds.
constexpr double peakReach = 0.05;

/// A peak's clarity is its height against a bar: the background of the moment...
constexpr double momentBefore = 0.1;
constexpr double momentAfter = 0.05;
constexpr float momentFactor = 1.2f;

/// ...and a share of the mean of the passage, so that soft passages get a low bar...
constexpr double passageReach = 1;
constexpr float passageFactor = 0.2f;

/// ...and this much in any case, which the flutter of a held sound does not reach.
constexpr float smallestPeak = 0.007f;

/// A peak that reaches less than this share of the bar is never an onset.
constexpr float faintestClarity = 0.5f;

/// Peaks so many seconds apart or more are not compared.
constexpr float neighbourReach = 0.3f;

/// Music returns to the same places within the beat, so the judge is told how common clear onsets
/// are at a peak's place: their count against this share of the beats.
constexpr float commonShareOfBeats = 0.4f;
constexpr double placeReach = 0.015;

struct Peak {
  Onset onset;
  float clarity;  ///< Its height over the bar's.
  int frame;
};

bool IsHighestNearby(const std::vector<float>& values, int frame, int reach) {
  const auto from = values.begin() + std::max(frame - reach, 0);
  const auto to = values.begin() + std::min<std::ptrdiff_t>(frame + reach + 1, std::ssize(values));
  return std::max_element(from, to) == values.begin() + frame;
}

/// A median, which the loud onsets nearby do not raise.
float Background(const Novelty& novelty, int frame) {
  const int from = std::max(frame - novelty.Frames(momentBefore), 0);
  const int to = std::min<int>(frame + novelty.Frames(momentAfter) + 1, novelty.values.size());
  std::vector<float> near(novelty.values.begin() + from, novelty.values.begin() + to);
  const auto middle = near.begin() + std::ssize(near) / 2;
  std::ranges::nth_element(near, middle);
  return *middle;
}

std::vector<Peak> FindPeaks(const Novelty& novelty) {
  const std::vector<float> passage = novelty.MovingMean(passageReach, passageReach);
  const int reach = novelty.Frames(peakReach);

  std::vector<Peak> peaks;
  for (int frame = 0; frame < std::ssize(novelty.values); ++frame) {
    if (!IsHighestNearby(novelty.values, frame, reach)) continue;
    const float value = novelty.values[frame];
    const float bar =
        momentFactor * Background(novelty, frame) + passageFactor * passage[frame] + smallestPeak;
    peaks.push_back({{novelty.PeakTime(frame), value}, value / bar, frame});
  }
  return peaks;
}

/// Knows at which places within the beat a song has its clear onsets.
class Groove {
 public:
  Groove(const std::vector<Beat>& beats, const std::vector<Peak>& peaks) : beats(beats) {
    for (const Peak& peak : peaks) {
      const auto place = PlaceOf(peak.onset.time);
      if (!place || peak.clarity <= 1) continue;
      // Also a beat earlier and later, so that a search need not wrap around.
      places.insert(places.end(), {place->phase - 1, place->phase, place->phase + 1});
    }
    std::ranges::sort(places);
  }

  /// How many clear peaks lie at the place of `time` in the beat, against the common share of
  /// beats; -1 outside the beats.
  float CommonnessAt(float time) const {
    const auto place = PlaceOf(time);
    if (!place) return -1;
    const float reach = placeReach / place->beatLength;
    const auto alike = std::ranges::upper_bound(places, place->phase + reach) -
                       std::ranges::lower_bound(places, place->phase - reach);
    return static_cast<float>(alike) / (commonShareOfBeats * beats.size());
  }

  /// The length of the beat around `time` in seconds; 0 outside the beats.
  float BeatLengthAt(float time) const {
    const auto place = PlaceOf(time);
    return place ? place->beatLength : 0;
  }

  float PhaseAt(float time) const {
    const auto place = PlaceOf(time);
    return place ? place->phase : -1;
  }

 private:
  struct Place {
    float phase;  ///< From 0 on the beat to 1 on the next.
    float beatLength;
  };

  std::optional<Place> PlaceOf(float time) const {
    const auto next = std::ranges::upper_bound(beats, time, {}, &Beat::time);
    if (next == beats.begin() || next == beats.end()) return std::nullopt;
    const float length = next->time - next[-1].time;
    return Place{(time - next[-1].time) / length, length};
  }

  const std::vector<Beat>& beats;
  std::vector<float> places;
};

/// The cosine of the angle between two spreads: 1 when one is a multiple of the other.
float Likeness(std::span<const float> one, std::span<const float> other) {
  const float both = std::inner_product(one.begin(), one.end(), other.begin(), 0.0f);
  const float ones = std::inner_product(one.begin(), one.end(), one.begin(), 0.0f);
  const float others = std::inner_product(other.begin(), other.end(), other.begin(), 0.0f);
  return ones > 0 && others > 0 ? both / std::sqrt(ones * others) : 0;
}

/// Divides each strength by a mean of those around it, the nearest counting most. A filter at a
/// share of the song's mean strength then keeps the accents of every passage, however quiet.
std::vector<Onset> LevelStrengths(const std::vector<Onset>& peaks, float context) {
  std::vector<Onset> onsets;
  for (const Onset& peak : peaks) {
    float sum = 0;
    float weights = 0;
    for (auto other = std::ranges::lower_bound(peaks, peak.time - context, {}, &Onset::time);
         other != peaks.end() && other->time <= peak.time + context; ++other) {
      const float nearness = 1 - std::abs(other->time - peak.time) / context;
      sum += nearness * nearness * other->strength;
      weights += nearness * nearness;
    }
    onsets.push_back({peak.time, peak.strength * weights / sum});
  }
  return onsets;
}

/// For frame after frame, the mean rise of each region within a second to each side. It keeps
/// the running sums of the frames within reach only.
class RegionPassage {
 public:
  explicit RegionPassage(const Novelty& novelty)
      : novelty(novelty),
        count(static_cast<int>(novelty.values.size())),
        reach(novelty.Frames(passageReach)),
        sums(2 * reach + 2) {}

  /// The means at `frame`, which is no earlier than the last one asked for.
  std::span<const float> At(int frame) {
    const int from = std::max(frame - reach, 0);
    const int to = std::min(frame + reach + 1, count);
    for (; summed <= to; ++summed) {
      Sums& next = SumsTo(summed);
      if (summed == 0) {
        next.fill(0);
        continue;
      }
      const Sums& previous = SumsTo(summed - 1);
      const std::span<const float> rises = novelty.SpreadAt(summed - 1);
      for (int region = 0; region < Novelty::regions; ++region)
        next[region] = previous[region] + rises[region];
    }
    for (int region = 0; region < Novelty::regions; ++region) {
      means[region] = static_cast<float>((SumsTo(to)[region] - SumsTo(from)[region]) / (to - from));
    }
    return means;
  }

 private:
  using Sums = std::array<double, Novelty::regions>;

  /// The sums of the rises of the frames before `frame`.
  Sums& SumsTo(int frame) { return sums[frame % sums.size()]; }

  const Novelty& novelty;
  int count;
  int reach;
  std::vector<Sums> sums;
  int summed = 0;  ///< The sums are known up to here.
  std::array<float, Novelty::regions> means{};
};

/// Traits that do not depend on the song's level: ratios as logarithms, shapes as shares.
void TraitsOf(const Novelty& novelty, const Peak& peak, const Groove& groove,
              const std::vector<float>& passage, std::span<const float> regionPassage,
              const std::vector<Peak>& peaks, std::size_t index, std::vector<float>& traits) {
  constexpr float tiny = 1e-4f;
  const int frame = peak.frame;
  const float value = peak.onset.strength;
  const auto at = [&](int other) {
    return novelty.values[std::clamp<int>(other, 0, novelty.values.size() - 1)];
  };
  const auto ratio = [](float one, float other) { return std::log((one + tiny) / (other + tiny)); };
  traits.clear();
  traits.push_back(std::log(peak.clarity));
  traits.push_back(ratio(value, Background(novelty, frame)));
  traits.push_back(ratio(value, passage[frame]));
  traits.push_back(ratio(value, smallestPeak));
  for (const int step : {-3, -2, -1, 1, 2, 3}) traits.push_back(ratio(at(frame + step), value));

  // Kept, as the spreads of other frames are read.
  std::array<float, Novelty::regions> spread;
  std::ranges::copy(novelty.SpreadAt(frame), spread.begin());
  const float total = std::accumulate(spread.begin(), spread.end(), 0.0f);
  for (int region = 0; region < Novelty::regions; ++region) {
    traits.push_back(total > 0 ? spread[region] / total : 0);
    traits.push_back(ratio(spread[region], regionPassage[region]));
  }

  const float commonness = groove.CommonnessAt(peak.onset.time);
  traits.push_back(commonness < 0 ? 0 : std::min(commonness, 2.0f));
  traits.push_back(commonness < 0 ? 1 : 0);
  const float phase = groove.PhaseAt(peak.onset.time);
  for (const int parts : {2, 3, 4}) {
    const float turn = phase < 0 ? 0 : phase * parts * 2 * std::numbers::pi_v<float>;
    traits.push_back(phase < 0 ? 0 : std::cos(turn));
  }

  // Whether the same place in the beats around has a rise too, and a rise alike.
  const float beat = groove.BeatLengthAt(peak.onset.time);
  float repeats = 0, repeatLikeness = 0;
  int beatsAround = 0;
  if (beat > 0) {
    for (const int k : {-4, -3, -2, -1, 1, 2, 3, 4}) {
      const int centre = frame + novelty.Frames(k * beat);
      if (centre < 1 || centre + 1 >= std::ssize(novelty.values)) continue;
      int best = centre;
      for (const int near : {centre - 1, centre + 1})
        if (novelty.values[near] > novelty.values[best]) best = near;
      repeats += novelty.values[best];
      repeatLikeness += Likeness(spread, novelty.SpreadAt(best));
      ++beatsAround;
    }
  }
  const float background = Background(novelty, frame);
  traits.push_back(beatsAround ? ratio(repeats / beatsAround, background) : 0);
  traits.push_back(beatsAround ? repeatLikeness / beatsAround : 0);

  // The louder peak most recently before, as an echo's source would be.
  float since = neighbourReach, weaker = 0, alike = 0;
  for (std::size_t other = index; other-- > 0;) {
    const float gap = peak.onset.time - peaks[other].onset.time;
    if (gap > neighbourReach) break;
    if (peaks[other].onset.strength > value) {
      since = gap;
      weaker = ratio(value, peaks[other].onset.strength);
      alike = Likeness(spread, novelty.SpreadAt(peaks[other].frame));
      break;
    }
  }
  traits.push_back(since);
  traits.push_back(weaker);
  traits.push_back(alike);
  // And the louder peak soon after.
  float until = neighbourReach, weakerThanNext = 0;
  for (std::size_t other = index + 1; other < peaks.size(); ++other) {
    const float gap = peaks[other].onset.time - peak.onset.time;
    if (gap > neighbourReach) break;
    if (peaks[other].onset.strength > value) {
      until = gap;
      weakerThanNext = ratio(value, peaks[other].onset.strength);
      break;
    }
  }
  traits.push_back(until);
  traits.push_back(weakerThanNext);
}

/// Passes each peak that may be an onset to `take`, in time order, with its traits.
void DescribeCandidates(
    const Novelty& novelty, const std::vector<Beat>& beats,
    const std::function<void(const Peak& peak, const std::vector<float>& traits)>& take) {
  const std::vector<Peak> peaks = FindPeaks(novelty);
  const Groove groove(beats, peaks);
  const std::vector<float> passage = novelty.MovingMean(passageReach, passageReach);
  RegionPassage regionPassage(novelty);
  std::vector<float> traits;
  for (std::size_t i = 0; i < peaks.size(); ++i) {
    if (peaks[i].clarity <= faintestClarity) continue;
    TraitsOf(novelty, peaks[i], groove, passage, regionPassage.At(peaks[i].frame), peaks, i,
             traits);
    take(peaks[i], traits);
  }
}

}  // namespace

std::vector<OnsetCandidate> DescribeOnsetCandidates(const Novelty& novelty,
                                                    const std::vector<Beat>& beats) {
  std::vector<OnsetCandidate> candidates;
  DescribeCandidates(novelty, beats, [&](const Peak& peak, const std::vector<float>& traits) {
    candidates.push_back({peak.onset, peak.frame, traits});
  });
  return candidates;
}

std::vector<Onset> FindOnsets(const Novelty& novelty, const std::vector<Beat>& beats,
                              float context) {
  const OnsetJudge& judge = OnsetJudge::Learned();
  std::vector<Onset> onsets;
  // Each is judged at once, so that only the onsets are kept.
  DescribeCandidates(novelty, beats, [&](const Peak& peak, const std::vector<float>& traits) {
    if (judge.Likelihood(traits) > judge.threshold) onsets.push_back(peak.onset);
  });
  return LevelStrengths(onsets, std::max(context, static_cast<float>(peakReach)));
}

}  // namespace nutmeg::music

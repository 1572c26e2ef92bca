#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>

#include "music/analysis/detectors.h"
#include "music/analysis/novelty.h"

namespace nutmeg::music {
namespace {

/// An onset is the highest novelty within this many seconds.
constexpr double peakReach = 0.05;

/// It must exceed the background of the moment...
constexpr double momentBefore = 0.1;
constexpr double momentAfter = 0.05;
constexpr float momentFactor = 1.2f;

/// ...by a share of the mean of the passage, so that soft passages get a low bar...
constexpr double passageReach = 1;
constexpr float passageFactor = 0.2f;

/// ...and by this much in any case, which the flutter of a held sound does not reach.
constexpr float smallestPeak = 0.007f;

/// Music returns to the same places within the beat. A peak at a place where clear onsets are
/// common needs less than that bar, and one where they are rare needs more.
constexpr float barAtCommonPlace = 0.7f;
constexpr float barAtRarePlace = 1.3f;
constexpr float commonShareOfBeats = 0.4f;
constexpr double placeReach = 0.015;

/// A drum sample or a room may give a stroke back a moment later. A peak this soon after another,
/// far weaker and with its rise spread over the spectrum alike, is taken for such an echo.
constexpr float echoSoonest = 0.05f;
constexpr float echoLatest = 0.25f;
constexpr float echoLoudest = 0.04f;
constexpr float echoLikeness = 0.6f;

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

  /// The clarity that a peak at `time` must exceed.
  float BarAt(float time) const {
    const auto place = PlaceOf(time);
    if (!place) return 1;
    const float reach = placeReach / place->beatLength;
    const auto alike = std::ranges::upper_bound(places, place->phase + reach) -
                       std::ranges::lower_bound(places, place->phase - reach);
    const float commonness = static_cast<float>(alike) / (commonShareOfBeats * beats.size());
    return std::lerp(barAtRarePlace, barAtCommonPlace, std::min(commonness, 1.0f));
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

/// `peaks` without those that are echoes of an earlier one that is kept.
std::vector<Peak> WithoutEchoes(const Novelty& novelty, const std::vector<Peak>& peaks) {
  std::vector<Peak> kept;
  for (const Peak& peak : peaks) {
    const float time = peak.onset.time;
    const auto isSource = [&](const Peak& earlier) {
      return time - earlier.onset.time >= echoSoonest &&
             peak.onset.strength < echoLoudest * earlier.onset.strength &&
             Likeness(novelty.SpreadAt(peak.frame), novelty.SpreadAt(earlier.frame)) > echoLikeness;
    };
    const auto recent = std::ranges::lower_bound(kept, time - echoLatest, {},
                                                 [](const Peak& each) { return each.onset.time; });
    if (std::none_of(recent, kept.end(), isSource)) kept.push_back(peak);
  }
  return kept;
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

}  // namespace

std::vector<Onset> FindOnsets(const Novelty& novelty, const std::vector<Beat>& beats,
                              float context) {
  const std::vector<Peak> peaks = FindPeaks(novelty);
  const Groove groove(beats, peaks);
  std::vector<Peak> clear;
  for (const Peak& peak : peaks) {
    if (peak.clarity > groove.BarAt(peak.onset.time)) clear.push_back(peak);
  }
  std::vector<Onset> onsets;
  for (const Peak& peak : WithoutEchoes(novelty, clear)) onsets.push_back(peak.onset);
  return LevelStrengths(onsets, std::max(context, static_cast<float>(peakReach)));
}

}  // namespace nutmeg::music

#include <algorithm>
#include <cmath>
#include <numeric>

#include "music/analysis/detectors.h"
#include "music/analysis/novelty.h"

namespace nutmeg::music {
namespace {

constexpr double slowestBpm = 55;
constexpr double fastestBpm = 220;
constexpr double tempoStep = 1.002;

/// Listeners tap near this tempo when the music allows several, give or take so many octaves.
constexpr double usualBpm = 120;
constexpr double usualSpread = 1.2;

/// A tempo is judged by how well the music repeats after each of so many beats.
constexpr int beatsCompared = 12;

/// The cost of an uneven beat against the gain of landing on an accent.
constexpr float steadiness = 200;

/// The tempo at a beat is measured over so many beats to each side.
constexpr int tempoReach = 4;

/// Seconds to each side over which the novelty's mean is taken away.
constexpr double backgroundReach = 0.25;

/// What stands above the background of the novelty, with a mean square of 1.
std::vector<float> Accents(const Novelty& novelty) {
  std::vector<float> accents = novelty.MovingMean(backgroundReach, backgroundReach);
  std::ranges::transform(novelty.values, accents, accents.begin(),
                         [](float value, float mean) { return std::max(value - mean, 0.0f); });
  const double energy = std::inner_product(accents.begin(), accents.end(), accents.begin(), 0.0);
  const float scale = energy > 0 ? static_cast<float>(std::sqrt(accents.size() / energy)) : 0;
  for (float& accent : accents) accent *= scale;
  return accents;
}

/// How alike the accents are to themselves after each lag, in frames.
class SelfLikeness {
 public:
  SelfLikeness(const std::vector<float>& accents, int longestLag) : byLag(longestLag + 3) {
    const std::size_t lags = std::min(byLag.size(), accents.size());
    for (std::size_t lag = 0; lag < lags; ++lag) {
      byLag[lag] = std::transform_reduce(accents.data() + lag, accents.data() + accents.size(),
                                         accents.data(), 0.0f);
    }
  }

  /// Smoothed over the neighbouring lags, since a beat is seldom a whole number of frames.
  double At(double lag) const {
    const int whole = static_cast<int>(lag);
    return std::lerp(Smoothed(whole), Smoothed(whole + 1), lag - whole);
  }

 private:
  double Smoothed(int lag) const { return byLag[lag - 1] + byLag[lag] + byLag[lag + 1]; }

  std::vector<float> byLag;
};

/// The frames from one beat to the next.
double FindPeriod(const std::vector<float>& accents, double frameRate) {
  const double framesPerMinute = 60 * frameRate;
  const SelfLikeness likeness(accents,
                              static_cast<int>(beatsCompared * framesPerMinute / slowestBpm));

  double bestPeriod = framesPerMinute / usualBpm;
  double bestScore = 0;
  for (double bpm = slowestBpm; bpm < fastestBpm; bpm *= tempoStep) {
    const double period = framesPerMinute / bpm;
    double repeats = 0;
    for (int beats = 1; beats <= beatsCompared; ++beats) repeats += likeness.At(beats * period);

    const double unusual = std::log2(bpm / usualBpm) / usualSpread;
    const double score = repeats * std::exp(-unusual * unusual / 2);
    if (score > bestScore) {
      bestScore = score;
      bestPeriod = period;
    }
  }
  return bestPeriod;
}

/// The frames of the chain of beats with the best sum of accents, less the cost of unevenness.
std::vector<int> BestChain(const std::vector<float>& accents, double period) {
  const int shortest = static_cast<int>(period / 2);
  const int longest = static_cast<int>(period * 2);
  std::vector<float> cost(longest + 1);
  for (int step = shortest; step <= longest; ++step) {
    cost[step] = steadiness * static_cast<float>(std::pow(std::log(step / period), 2));
  }

  std::vector<float> score = accents;
  std::vector<int> previous(accents.size(), -1);
  for (int frame = 0; frame < std::ssize(accents); ++frame) {
    float best = 0;
    for (int step = shortest; step <= std::min(longest, frame); ++step) {
      const float gain = score[frame - step] - cost[step];
      if (gain <= best) continue;
      best = gain;
      previous[frame] = frame - step;
    }
    score[frame] += best;
  }

  std::vector<int> chain;
  int frame = static_cast<int>(std::ranges::max_element(score) - score.begin());
  for (; frame >= 0; frame = previous[frame]) chain.push_back(frame);
  std::ranges::reverse(chain);
  return chain;
}

}  // namespace

std::vector<Beat> FindBeats(const Novelty& novelty) {
  if (novelty.values.empty()) return {};
  const std::vector<float> accents = Accents(novelty);
  std::vector<Beat> beats;
  for (const int frame : BestChain(accents, FindPeriod(accents, novelty.frameRate))) {
    beats.push_back({novelty.PeakTime(frame), 0});
  }
  if (beats.size() < 2) return {};

  const int last = static_cast<int>(beats.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const int from = std::max(i - tempoReach, 0);
    const int to = std::min(i + tempoReach, last);
    beats[i].bpm = 60 * static_cast<float>(to - from) / (beats[to].time - beats[from].time);
  }
  return beats;
}

}  // namespace nutmeg::music

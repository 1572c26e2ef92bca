/*
 * Learns the weights of several small networks that tell onsets from other peaks, by gradient
 * descent on labelled examples. The constructor centres and scales the examples once, and every
 * later teaching reads them in that form. Teach sizes the shared weight buffer, gives each network
 * its own slice and thread, and points the judge at the buffer when all have ended. The layout of
 * a slice and the forward pass must match those of OnsetJudge::Likelihood, which runs the result.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <thread>

#include "music/analysis/onset_judge.h"

namespace nutmeg::music {
namespace {

/// Of the running means that the updates follow, after Adam.
constexpr float slopeMemory = 0.9f;
constexpr float sizeMemory = 0.999f;
constexpr float smallestSize = 1e-8f;

/// Examples taken together for one update.
constexpr std::size_t batchSize = 64;

}  // namespace

JudgeTeacher::JudgeTeacher(int traitCount, std::vector<float> traits, std::vector<bool> labels)
    : traitCount(traitCount),
      traits(std::move(traits)),
      labels(std::move(labels)),
      centres(traitCount),
      scales(traitCount) {
  // The parameters of the same names are moved from by now, so the members are reached through
  // `this`.
  const std::size_t count = this->labels.size();
  for (int trait = 0; trait < traitCount; ++trait) {
    double sum = 0;
    double squares = 0;
    for (std::size_t example = 0; example < count; ++example) {
      const double value = this->traits[example * traitCount + trait];
      sum += value;
      squares += value * value;
    }
    const double mean = count > 0 ? sum / count : 0;
    const double variance = count > 0 ? squares / count - mean * mean : 0;
    centres[trait] = static_cast<float>(mean);
    // A trait that never changes tells nothing.
    scales[trait] = variance > 1e-12 ? static_cast<float>(1 / std::sqrt(variance)) : 0;
  }
  // Likelihood applies the same formula to raw traits, so both must change together.
  for (std::size_t example = 0; example < count; ++example) {
    for (int trait = 0; trait < traitCount; ++trait) {
      float& value = this->traits[example * traitCount + trait];
      value = (value - centres[trait]) * scales[trait];
    }
  }
}

const OnsetJudge& JudgeTeacher::Teach(const Lesson& lesson) {
  judge = {traitCount, lesson.hiddenCount, centres, scales, {}, 0.5f};
  const std::size_t size = judge.NetworkSize();
  // Sized before the threads start, as their spans point into it; the zeros are also the starting
  // values of the biases.
  networks.assign(size * lesson.networkCount, 0);
  {
    // Each network learns alone, on a thread of its own.
    std::vector<std::jthread> teachers;
    for (int each = 0; each < lesson.networkCount; ++each) {
      teachers.emplace_back([this, &lesson, size, each] {
        TeachNetwork(lesson, std::span(networks).subspan(each * size, size), lesson.seed + each);
      });
    }
  }
  judge.networks = networks;
  return judge;
}

void JudgeTeacher::TeachNetwork(const Lesson& lesson, std::span<float> network,
                                unsigned seed) const {
  const int hidden = lesson.hiddenCount;
  const std::size_t inputSize = traitCount + 1;
  const std::span<float> output = network.last(hidden + 1);

  std::mt19937 random(seed);
  std::normal_distribution<float> normal;
  for (int unit = 0; unit < hidden; ++unit) {
    // Scaled traits have a variance of about 1, so dividing by the root of their number keeps a
    // unit's input near the steep part of tanh.
    for (int trait = 0; trait < traitCount; ++trait)
      network[unit * inputSize + trait] = normal(random) / std::sqrt(float(traitCount));
    output[unit] = normal(random) / std::sqrt(float(hidden));
  }

  std::vector<float> slopes(network.size());
  std::vector<float> meanSlopes(network.size());
  std::vector<float> meanSizes(network.size());
  std::vector<float> activity(hidden);
  std::vector<std::size_t> order(labels.size());
  std::iota(order.begin(), order.end(), 0);
  int updates = 0;
  for (int round = 0; round < lesson.rounds; ++round) {
    // The same generator goes on from the starting weights, so one seed fixes both them and every
    // order.
    std::ranges::shuffle(order, random);
    for (std::size_t first = 0; first < order.size(); first += batchSize) {
      std::ranges::fill(slopes, 0);
      const std::size_t last = std::min(order.size(), first + batchSize);
      for (std::size_t at = first; at < last; ++at) {
        const std::span<const float> example =
            std::span(traits).subspan(order[at] * traitCount, traitCount);
        float total = output[hidden];
        for (int unit = 0; unit < hidden; ++unit) {
          const std::span<const float> weights = network.subspan(unit * inputSize, inputSize);
          float input = weights[traitCount];
          for (int trait = 0; trait < traitCount; ++trait) input += weights[trait] * example[trait];
          activity[unit] = std::tanh(input);
          total += output[unit] * activity[unit];
        }
        // The slope of the cross-entropy at the output.
        const float miss = 1 / (1 + std::exp(-total)) - (labels[order[at]] ? 1.0f : 0.0f);
        for (int unit = 0; unit < hidden; ++unit) {
          // 1 - tanh² is the slope of tanh, so a saturated unit learns little. The weights stay
          // put until the batch ends, so all its examples see the same network.
          const float back = miss * output[unit] * (1 - activity[unit] * activity[unit]);
          for (int trait = 0; trait < traitCount; ++trait)
            slopes[unit * inputSize + trait] += back * example[trait];
          slopes[unit * inputSize + traitCount] += back;
          slopes[network.size() - hidden - 1 + unit] += miss * activity[unit];
        }
        slopes.back() += miss;
      }
      ++updates;
      // The last batch may be smaller: 100 examples make one of 64 and one of 36.
      const float count = static_cast<float>(last - first);
      // The running means start at 0 and would be too small at first. After one update meanSlopes
      // is 0.1 of the slope, and dividing by 1 - 0.9 restores it.
      const float slopeCorrection = 1 - std::pow(slopeMemory, float(updates));
      const float sizeCorrection = 1 - std::pow(sizeMemory, float(updates));
      for (std::size_t i = 0; i < network.size(); ++i) {
        const float slope = slopes[i] / count + lesson.decay * network[i];
        meanSlopes[i] = slopeMemory * meanSlopes[i] + (1 - slopeMemory) * slope;
        meanSizes[i] = sizeMemory * meanSizes[i] + (1 - sizeMemory) * slope * slope;
        network[i] -= lesson.stepSize * (meanSlopes[i] / slopeCorrection) /
                      (std::sqrt(meanSizes[i] / sizeCorrection) + smallestSize);
      }
    }
  }
}

}  // namespace nutmeg::music

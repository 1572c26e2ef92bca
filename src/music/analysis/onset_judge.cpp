/*
 * Turns the traits of a peak into a likelihood by running them through several small tanh networks
 * and averaging their sigmoid outputs. The weights come from the numbers included below, and one
 * shared judge refers to them.
 */
#include "music/analysis/onset_judge.h"

#include <cmath>

namespace nutmeg::music {
namespace {

// The numbers that `nutmeg-content judge` taught.
#include "music/analysis/onset_judge.inc"

}  // namespace

float OnsetJudge::Likelihood(std::span<const float> traits) const {
  std::vector<float> scaled(traitCount);
  for (int i = 0; i < traitCount; ++i) scaled[i] = (traits[i] - centres[i]) * scales[i];
  const std::size_t size = NetworkSize();
  const std::size_t count = networks.size() / size;
  float sum = 0;
  for (std::size_t each = 0; each < count; ++each) {
    const std::span<const float> network = networks.subspan(each * size, size);
    // With 2 traits and 3 hidden units a network takes 13 floats: three runs of 3, then these 4,
    // of which the last is the bias.
    const std::span<const float> output = network.last(hiddenCount + 1);
    float total = output[hiddenCount];
    for (int unit = 0; unit < hiddenCount; ++unit) {
      const auto weights = network.subspan(static_cast<std::size_t>(unit) * (traitCount + 1));
      float input = weights[traitCount];
      for (int i = 0; i < traitCount; ++i) input += weights[i] * scaled[i];
      total += output[unit] * std::tanh(input);
    }
    sum += 1 / (1 + std::exp(-total));
  }
  return count > 0 ? sum / static_cast<float>(count) : 0;
}

const OnsetJudge& OnsetJudge::Learned() {
  static const OnsetJudge judge{learnedTraitCount, learnedHiddenCount, learnedCentres,
                                learnedScales,     learnedNetworks,    learnedThreshold};
  return judge;
}

}  // namespace nutmeg::music

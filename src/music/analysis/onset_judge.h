#pragma once

#include <span>
#include <vector>

namespace nutmeg::music {

/// A few small networks that tell, each from the same traits of a novelty peak, how likely the peak
/// is an onset; their mean is the judgement. They were taught on full band mixes rendered from
/// scores, where every onset is known.
///
/// The numbers lie one network after another. Each has, for every hidden unit, one weight for each
/// trait and then a bias; then one weight for each hidden unit, and a bias. The traits are first
/// centred and scaled, alike for all networks.
struct OnsetJudge {
  int traitCount = 0;
  int hiddenCount = 0;
  std::span<const float> centres;
  std::span<const float> scales;
  std::span<const float> networks;
  float threshold = 0.5f;  ///< A peak is an onset above this likelihood.

  /// Floats that one network takes.
  std::size_t NetworkSize() const {
    return static_cast<std::size_t>(hiddenCount) * (traitCount + 1) + hiddenCount + 1;
  }

  /// From 0 to 1.
  float Likelihood(std::span<const float> traits) const;

  /// The one that the detector uses.
  static const OnsetJudge& Learned();
};

/// Teaches an `OnsetJudge` from the traits of peaks and whether each is an onset. Deterministic for
/// a seed.
class JudgeTeacher {
 public:
  struct Lesson {
    int hiddenCount = 16;
    int networkCount = 5;
    int rounds = 30;          ///< Passes over all the examples.
    float decay = 1e-4f;      ///< How strongly large weights are held back.
    float stepSize = 0.003f;  ///< Of each update.
    unsigned seed = 1;
  };

  /// `traits` holds one run of `traitCount` floats for each label.
  JudgeTeacher(int traitCount, std::vector<float> traits, std::vector<bool> labels);

  /// The judge refers to this teacher's numbers, which the next `Teach` replaces.
  const OnsetJudge& Teach(const Lesson& lesson);

  const std::vector<float>& Centres() const { return centres; }
  const std::vector<float>& Scales() const { return scales; }
  const std::vector<float>& Networks() const { return networks; }

 private:
  void TeachNetwork(const Lesson& lesson, std::span<float> network, unsigned seed) const;

  int traitCount;
  std::vector<float> traits;  ///< Centred and scaled.
  std::vector<bool> labels;
  std::vector<float> centres, scales, networks;
  OnsetJudge judge;
};

}  // namespace nutmeg::music

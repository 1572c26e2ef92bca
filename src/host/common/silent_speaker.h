#pragma once

#include <span>
#include <vector>

namespace nutmeg::host {

/// Stands in for a sound device: takes exactly as many samples from the running `App`'s mixer as
/// the time that it is told has passed.
class SilentSpeaker {
 public:
  /// Before the frame that counts these `seconds`.
  void Play(float seconds);
  /// What the last `Play` took.
  std::span<const float> Samples() const { return samples; }

 private:
  std::vector<float> samples;
  /// The fraction of a sample left over.
  double owed = 0;
};

}  // namespace nutmeg::host

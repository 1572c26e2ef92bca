#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace nutmeg::music {

class AnalysisJob;
struct Signal;

/// How much new sound begins at each moment, about a hundred times a second.
///
/// It is a spectral flux: the rise of log-compressed, narrow pitch bands. Each band is compared
/// with the loudest of itself and its neighbours just before, so that vibrato, which only moves
/// sound to the next band, does not count.
struct Novelty {
  std::vector<float> values;
  double frameRate = 0;  ///< Values a second.

  /// How each frame's rise is spread over the spectrum: the rises of `regions` runs of adjacent
  /// bands, from low to high, frame after frame.
  std::vector<float> spread;
  static constexpr int regions = 24;

  static Novelty Of(const Signal& signal, AnalysisJob& job, float share);

  std::span<const float> SpreadAt(int frame) const {
    return std::span(spread).subspan(static_cast<std::size_t>(frame) * regions, regions);
  }

  /// The whole number of frames nearest to `seconds`.
  int Frames(double seconds) const;

  /// When the sound began that makes a peak at `frame`, in seconds; finer than a frame.
  float PeakTime(int frame) const;

  /// For each frame, the mean of the values from `before` seconds earlier to `after` later.
  std::vector<float> MovingMean(double before, double after) const;
};

}  // namespace nutmeg::music

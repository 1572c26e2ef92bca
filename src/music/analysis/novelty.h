#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "music/analysis/frame_rows.h"

namespace nutmeg::music {

class AnalysisJob;
class FilterBank;
class Signal;
struct SignalPart;

/// How much new sound begins at each moment, about a hundred times a second.
///
/// It is a spectral flux: the rise of log-compressed, narrow pitch bands. Each band is compared
/// with the loudest of itself and its neighbours just before, so that vibrato, which only moves
/// sound to the next band, does not count.
struct Novelty {
  std::vector<float> values;
  double frameRate = 0;  ///< Values a second.

  /// How each frame's rise is spread over the spectrum: the rises of `regions` runs of adjacent
  /// bands, from low to high, a row for each frame.
  FrameRows spread;
  static constexpr int regions = 24;

  /// Reads the signal once through.
  static Novelty Of(const Signal& signal, AnalysisJob& job, float share);

  /// Until the next call.
  std::span<const float> SpreadAt(int frame) const {
    return spread.Row(static_cast<std::size_t>(frame));
  }

  /// The whole number of frames nearest to `seconds`.
  int Frames(double seconds) const;

  /// When the sound began that makes a peak at `frame`, in seconds; finer than a frame.
  float PeakTime(int frame) const;

  /// For each frame, the mean of the values from `before` seconds earlier to `after` later.
  std::vector<float> MovingMean(double before, double after) const;
};

/// Measures the novelty of a signal a run of frames at a time, from the part of the signal that
/// they cover, so that runs can be measured side by side and nothing else of the signal is held.
class NoveltyMeter {
 public:
  explicit NoveltyMeter(const Signal& signal);
  ~NoveltyMeter();

  /// Of the whole signal, every value 0.
  Novelty Blank() const;
  std::size_t FrameCount() const { return frames; }

  /// The part of the signal that frames `from` to `to` are measured from; not empty.
  std::pair<std::size_t, std::size_t> Needs(std::size_t from, std::size_t to) const;
  /// Measures frames `from` to `to` into `novelty`, from a part that holds what `Needs` says.
  void Measure(const SignalPart& part, std::size_t from, std::size_t to, Novelty& novelty) const;

 private:
  const Signal& signal;
  std::size_t hop;
  std::size_t frames;
  std::unique_ptr<const FilterBank> bank;
};

}  // namespace nutmeg::music

#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "music/analysis/rhythm_data.h"
#include "music/analysis/song_signal.h"

namespace nutmeg::music {

struct Novelty;

/// The evenly spaced moments that fit the novelty best.
std::vector<Beat> FindBeats(const Novelty& novelty);

/// The peaks of the novelty that stand out from their surroundings; the beats help to judge the
/// doubtful ones. Each one's strength is measured against the onsets within `context` seconds.
std::vector<Onset> FindOnsets(const Novelty& novelty, const std::vector<Beat>& beats,
                              float context);

/// A peak of the novelty that may be an onset, with what tells whether it is one.
struct OnsetCandidate {
  Onset onset;
  int frame;
  std::vector<float> traits;
};

/// Every peak of the novelty, described for a judge that learns which are onsets.
std::vector<OnsetCandidate> DescribeOnsetCandidates(const Novelty& novelty,
                                                    const std::vector<Beat>& beats);

/// The energy of the spectrum's peaks in each pitch class, from A up, in one frame.
using PitchProfile = std::array<float, 12>;

/// Measures the pitch profiles of a signal, a run of frames at a time, on a copy of it thinned out
/// to what holds the pitches taken. The runs can be measured side by side.
class ChromaMeter {
 public:
  explicit ChromaMeter(const Signal& signal);

  /// What the frames are measured on.
  const Signal& Thinned() const { return signal; }
  std::size_t FrameCount() const { return frames; }
  /// For every frame, and a silent one after the last.
  std::vector<PitchProfile> Blank() const;

  /// The part of the thinned signal that frames `from` to `to` are measured from; not empty.
  std::pair<std::size_t, std::size_t> Needs(std::size_t from, std::size_t to) const;
  /// Measures frames `from` to `to` into `profiles`, from a part that holds what `Needs` says.
  void Measure(const SignalPart& part, std::size_t from, std::size_t to,
               std::vector<PitchProfile>& profiles) const;

 private:
  Signal signal;
  double hop;  ///< Samples.
  std::size_t frames;
};

/// The stretches in which a pitch class stands out, begun on an onset where one is near.
std::vector<Chroma> FindChroma(const std::vector<PitchProfile>& profiles,
                               const std::vector<Onset>& onsets);

}  // namespace nutmeg::music

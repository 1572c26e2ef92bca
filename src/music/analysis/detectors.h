#pragma once

#include <vector>

#include "music/analysis/rhythm_data.h"

namespace nutmeg::music {

class AnalysisJob;
struct Novelty;
struct Signal;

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

/// The stretches in which a pitch class stands out, begun on an onset where one is near.
std::vector<Chroma> FindChroma(const Signal& signal, const std::vector<Onset>& onsets,
                               AnalysisJob& job, float share);

}  // namespace nutmeg::music

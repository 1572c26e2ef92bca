#pragma once

namespace nutmeg::gameplay {

/// A run as it stood at its last hit. A continue resumes from it.
struct CheckpointData {
  /// On the run clock, in seconds. 0 when there is nothing to resume.
  float time = 0;
  int score = 0;
  int star = 0;
  int perfectCount = 0;
  int combo = 0;

  void Reset() { *this = {}; }
};

}  // namespace nutmeg::gameplay

#pragma once

#include <cstdint>
#include <string>

namespace nutmeg::abuse {

struct MonkeyRuns {
  std::uint64_t firstSeed = 1;
  int seeds = 1;
  /// Game time for each seed.
  double seconds = 600;
  /// "drag" or "tap".
  std::string control = "drag";
  /// The ad setting of services.json.
  std::string ads = "rewarded";
  /// Where the picture of a failure goes, if anywhere.
  std::string shots;
};

/// Lets the monkey loose on a fresh install for each seed, and after it a player who wants a song.
/// Between the monkey's rounds nothing may have been caught and no balance may be negative. Prints
/// a line for each seed and the totals; returns the number of seeds that failed.
int RunMonkeys(const MonkeyRuns& runs);

}  // namespace nutmeg::abuse

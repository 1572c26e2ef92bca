#pragma once

#include <cstdint>
#include <string>

namespace nutmeg::abuse {

struct KillRuns {
  /// The driver program.
  std::string drive;
  std::uint64_t seed = 1;
  int kills = 10;
};

/// Plays and saves in one data folder, and kills the game with SIGKILL at random moments. After
/// each kill the game must start, and show at least the progress that it had last reported saved:
/// the save is the old one or the new one, whole. Returns the number of faults found.
int RunKills(const KillRuns& runs);

/// Plays with saved progress behind it on a full disk and in a read-only data folder: the game
/// starts, plays, and none of that progress is lost. Returns the number of faults found.
int RunStorageFaults(const std::string& drive);

}  // namespace nutmeg::abuse

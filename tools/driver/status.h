#pragma once

#include <string>
#include <vector>

namespace nutmeg::driver {

/// How the running game stands. The `status` command answers with these fields.
struct Status {
  struct Song {
    std::string id;
    bool unlocked = false;
    /// The best so far.
    int stars = 0;
    int best = 0;
  };

  /// The game state's name.
  std::string state;
  /// The current song's id.
  std::string stage;
  /// Of the run under way, or the last one. The accuracy, in percent, is known once a run has
  /// ended.
  int score = 0;
  int stars = 0;
  int accuracy = 0;
  /// The player's balance.
  int coins = 0;
  /// Seconds on the run clock.
  float clock = 0;
  /// Seconds into the music, as heard.
  float audio = 0;
  /// What is on screen.
  std::vector<std::string> texts;
  /// The names of those that a tap can reach.
  std::vector<std::string> controls;
  std::vector<Song> songs;
  /// Caught so far.
  int exceptions = 0;
};

Status ReadStatus();

}  // namespace nutmeg::driver

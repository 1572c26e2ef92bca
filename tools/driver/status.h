#pragma once

#include <string>
#include <vector>

namespace nutmeg::driver {

/// How the running game stands. The `status` command answers with these fields.
struct Status {
  /// The game state's name.
  std::string state;
  /// Seconds into the music, as heard.
  float audio = 0;
  /// What is on screen.
  std::vector<std::string> texts;
  /// The names of those that a tap can reach.
  std::vector<std::string> controls;
  /// Caught so far.
  int exceptions = 0;
};

Status ReadStatus();

}  // namespace nutmeg::driver

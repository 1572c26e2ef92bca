#pragma once

#include <string>

namespace nutmeg::content {

/// Where the onset judge learns, and where its numbers go.
struct OnsetLessons {
  std::string soundFont;
  std::string scores;   ///< Folder of the songs' scores.
  std::string tracks;   ///< Folder of their MP3s, named like the scores.
  std::string studio;   ///< Folder that keeps the variations' recordings between runs.
  std::string output;   ///< The source file of the numbers.
  int variations = 10;  ///< Of each song: other instruments, levels and tempo.
  /// A song that is not taught, with its variations, to see how the judge does on music it has
  /// not heard. Nothing is written then.
  std::string leftOut;
};

/// Renders variations of the songs, finds the novelty peaks of every recording, marks those that
/// lie on a note of its score, and teaches the onset judge to tell them apart. Prints how the
/// judge does on each song, and writes its numbers as C++.
void TeachOnsetJudge(const OnsetLessons& lessons);

}  // namespace nutmeg::content

#pragma once

#include "midi_file.h"
#include "score.h"

namespace nutmeg::content {

/// Every note of a score, written out.
struct Performance {
  std::map<std::string, std::vector<Note>> parts;  ///< by voice
  std::vector<Note> targets;                       ///< the melody notes that the player runs on
  double length = 0;                               ///< seconds to the last bar line
};

/// Plays the sections in order: the melody on its voices, the grooves over the chords.
Performance Arrange(const Score& score);

/// When the notes of all voices begin, in seconds; notes within `together` of the first of a
/// group count as one onset.
std::vector<float> OnsetsOf(const Score& score, double together);

}  // namespace nutmeg::content

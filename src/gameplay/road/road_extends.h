#pragma once

#include "music/chart/note_data.h"

namespace nutmeg::gameplay {

class RoadManager;

/// The road generator.
struct RoadExtends {
  /// Fills `rm` with a record for each note, up to its limit, and an end record, by its tuning and
  /// the curves of the `GameLevelManager`. The combos are those of the current song. Without notes
  /// it logs an error and leaves the road as it was.
  static void LoadRoads(RoadManager& rm, const music::NoteList& notes);
};

}  // namespace nutmeg::gameplay

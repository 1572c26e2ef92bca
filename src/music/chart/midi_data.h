#pragma once

#include <span>
#include <string>
#include <vector>

#include "music/chart/note_combo_data.h"

namespace nutmeg::music {

/// What makes a chart hard, in points.
struct DifficultyWeights {
  float pointMindelta = 50;
  float pointTotalNotes = 10;
  float pointAVGNotePerLength = 20;
  float pointTotalCombos = 10;
  float comboPointScale = 0.05f;
  float totalPointScale = 0.1f;
};

/// How hard one stage's chart is.
struct MidiData {
  int index = 0;  ///< The stage's, in the catalogue.
  std::string id;
  int level = 0;  ///< The rank by points; 0 is the easiest.
  std::vector<NoteComboData> noteComboDatas;
  float totalPoint = 0;
  float totalTime = 0;          ///< Seconds to the last note.
  float totalNote = 0;          ///< The start note included.
  float minDeltaTime = 0;       ///< The smallest gap, in seconds.
  float minDeltaTimePoint = 0;  ///< A factor in every term: from 1 for wide gaps to 100 for none.
  std::string log;              ///< A description, on several lines.

  /// Notes a second.
  float AvgNotePerLength() const { return totalNote * (1 / totalTime); }

  /// The points and description of a chart. Throws std::invalid_argument for an empty one.
  static MidiData Measure(const NoteList& notes, const DifficultyWeights& weights);
};

/// Gives each record its level. Those with equal points keep their order.
void RankByPoints(std::span<MidiData> records);

/// A header and a line for each record, easiest first, with tabs between the columns.
std::string DifficultyTable(std::span<const MidiData> records);

}  // namespace nutmeg::music

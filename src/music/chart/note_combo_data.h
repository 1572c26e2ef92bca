#pragma once

#include <string>
#include <vector>

#include "music/chart/note_data.h"

namespace nutmeg::music {

/// All the combos (runs of notes) of one family in a chart.
struct NoteComboData {
  std::string name;                           ///< "X1", "X2", "X4", "X8" or "X16".
  NoteType noteType = NoteType::X1;           ///< The family's middle value.
  std::vector<NoteList> combos;               ///< In chart order; the chart's own notes.
  std::vector<std::string> comboDataStrings;  ///< Each combo's note indexes, as "12-13-14".
};

/// One combo, before the combos are grouped by family.
struct NoteComboDataTemp {
  NoteType noteType = NoteType::X1S;  ///< The family's start value.
  NoteList notes;

  const NotePtr& First() const { return notes.front(); }
  const NotePtr& Last() const { return notes.back(); }
};

}  // namespace nutmeg::music

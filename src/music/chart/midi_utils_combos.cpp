/*
 * Collects the notes between a run's start and end values into a combo, cuts runs that are too
 * long, and can group the combos by family. The notes must already have their types and be in
 * chart order. Combos share the chart's notes, so cutting a run changes the types in the chart
 * too.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "music/chart/chart_settings.h"
#include "music/chart/midi_utils.h"

namespace nutmeg::music {
namespace {

constexpr int maxLengthOfWideCombo = 5;

/// A combo needs a start and an end.
constexpr int shortestCombo = 2;

std::ptrdiff_t LengthLimit(NoteType family, const ChartSettings& settings) {
  const float limit = family == NoteType::X1   ? settings.maxLengthOfComboX1
                      : family == NoteType::X2 ? settings.maxLengthOfComboX2
                                               : maxLengthOfWideCombo;
  // The cast drops any fraction. The floor of 2 also keeps AddRun moving: a step of 0 would never
  // reach the run's end.
  return std::max(static_cast<int>(limit), shortestCombo);
}

/// Adds a finished run to `combos`, in pieces when it is longer than its family allows.
void AddRun(NoteComboDataTemp run, const ChartSettings& settings,
            std::vector<NoteComboDataTemp>& combos) {
  const NoteType family = FamilyOf(run.Last()->noteType);
  const std::ptrdiff_t limit = LengthLimit(family, settings);
  if (std::ssize(run.notes) <= limit) {
    combos.push_back(std::move(run));
    return;
  }
  // With a limit of 5, a run of 11 becomes 5 and 6, and a run of 12 becomes 5, 5 and 2. The last
  // piece may thus be one note over the limit.
  for (auto from = run.notes.begin(); from != run.notes.end();) {
    // A single note left over goes with the piece before it.
    const bool isLastPiece = run.notes.end() - from < limit + shortestCombo;
    const auto to = isLastPiece ? run.notes.end() : from + limit;
    const NoteComboDataTemp& piece = combos.emplace_back(RunStart(family), NoteList(from, to));
    // A cut falls between middle notes, so the ends of each piece need new types. A second pass
    // with the same settings then finds the same pieces.
    piece.First()->noteType = RunStart(family);
    piece.Last()->noteType = RunEnd(family);
    from = to;
  }
}

std::string JoinIndexes(const NoteList& notes) {
  std::string text;
  for (const NotePtr& note : notes) text += (text.empty() ? "" : "-") + std::to_string(note->index);
  return text;
}

}  // namespace

std::vector<NoteComboDataTemp> MidiUtils::GetComboData(const NoteList& data, NoteList& singles) {
  const ChartSettings settings = ChartSettings::Current();
  std::vector<NoteComboDataTemp> combos;
  std::optional<NoteComboDataTemp> open;
  singles.clear();
  const auto abandonOpenRun = [&] {
    if (open) singles.insert(singles.end(), open->notes.begin(), open->notes.end());
  };
  for (const NotePtr& note : data) {
    const NoteType type = note->noteType;
    if (IsRunStart(type)) {
      // A new start before the open run's end leaves that run unfinished, and its notes become
      // singles.
      abandonOpenRun();
      open = {type, {note}};
    } else if (open && type == FamilyOf(open->noteType)) {
      open->notes.push_back(note);
    } else if (open && IsRunEnd(type)) {
      open->notes.push_back(note);
      AddRun(std::move(*open), settings, combos);
      // The run has been moved from, so no later note may join it.
      open.reset();
    }
  }
  abandonOpenRun();
  return combos;
}

std::vector<NoteComboData> MidiUtils::GetGroupComboData(const NoteList& data) {
  NoteList singles;
  std::map<NoteType, NoteComboData> byFamily;
  for (NoteComboDataTemp& combo : GetComboData(data, singles)) {
    NoteComboData& group = byFamily[FamilyOf(combo.noteType)];
    // The indexes are read before the next statement moves the notes away.
    group.comboDataStrings.push_back(JoinIndexes(combo.notes));
    group.combos.push_back(std::move(combo.notes));
  }
  std::vector<NoteComboData> groups;
  for (auto& [family, group] : byFamily) {
    group.name = ToString(family);
    group.noteType = family;
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace nutmeg::music

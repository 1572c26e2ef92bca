#pragma once

#include <span>
#include <vector>

#include "music/chart/note_combo_data.h"
#include "music/chart/note_data.h"

namespace nutmeg::music {

struct MidiTrack;

/// Turns MIDI tracks into charts of typed notes and combos, and notes into note files.
/// The tuning is ChartSettings::Current(), read at each call.
struct MidiUtils {
  /// The typed chart of a track: the start note, then a note for each playable note-on time.
  /// Empty when the track has no note-on.
  static NoteList ConvertMidiTo(const MidiTrack& midi);

  /// Gives every note but the start note its type, in place.
  static const NoteList& UpdateNoteType(const NoteList& data);

  /// The notes in time order, without those that follow the last one kept by less than
  /// `skipMinDelta` seconds. Sets `deltaTimeWithNext`.
  static NoteList RemoveTimeDelta(NoteList data, float skipMinDelta);

  /// A note for each of the times that passes RemoveTimeDelta.
  static NoteList TimeToNoteDatas(std::span<const float> data, float skipMinDelta);

  static float TicksToSeconds(float ticks, float bpm, float ticksPerQn);

  /// The combos of a typed chart, in order. Long runs are cut, which re-marks the notes at each
  /// cut as an end and a start. `singles` receives the notes of runs that have no end.
  static std::vector<NoteComboDataTemp> GetComboData(const NoteList& data, NoteList& singles);

  /// The combos of GetComboData by family, shortest gaps first.
  static std::vector<NoteComboData> GetGroupComboData(const NoteList& data);
};

}  // namespace nutmeg::music

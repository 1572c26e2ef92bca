#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "data/files/file_status.h"
#include "music/chart/note_combo_data.h"
#include "music/chart/note_data.h"

namespace nutmeg::music {

struct MidiTrack;

/// Reports notes. The list is empty unless the status is `Success`.
using OnNotes = std::function<void(const NoteList&, data::FileStatus)>;

/// Reports a file's path, which is empty unless the status is `Success`.
using OnFileWritten = std::function<void(const std::string&, data::FileStatus)>;

/// Turns MIDI tracks into charts of typed notes and combos, and notes into note files.
/// The tuning is ChartSettings::Current(), read at each call.
struct MidiUtils {
  /// A song whose music has no known end.
  static constexpr float noMusicEnd = std::numeric_limits<float>::infinity();

  /// The typed chart of a track: the start note, then a note for each playable note-on time, up
  /// to `musicEnd` seconds, where the song's music ends. Empty when the track has no note-on.
  static NoteList ConvertMidiTo(const MidiTrack& midi, float musicEnd = noMusicEnd);

  /// How many targets a chart of these notes would have, once written to a note file and read
  /// back: the notes before the game's beginning, or too close to the one before, are dropped.
  static std::size_t CountTargets(const NoteList& notes);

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

  /// Writes the notes, in time order, as the note file `fileName` of the data folder, and tells
  /// `result` before it returns. After `Fail` or `Exception` the error is also thrown.
  static void ConvertToFileMidi(const NoteList& data, const std::string& fileName,
                                const OnFileWritten& result = {}, std::uint16_t ticksPerQn = 480,
                                std::uint32_t microsPerQn = 500'000);
};

}  // namespace nutmeg::music

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/records/stage_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "music/chart/chart_settings.h"
#include "music/chart/midi_data.h"
#include "music/chart/midi_utils.h"

namespace nutmeg::data {
class StageDatas;
}

namespace nutmeg::music {

/// The note-file service: it finds a stage's note file, makes its chart and combos, and keeps them
/// as the current song's. It also hosts the audio-to-notes creator and the difficulty analysis.
///
/// The tuning is in the public fields of `ChartSettings` and `DifficultyWeights`. The operations
/// that start routines need `instance`.
class MidiHelper final : public Component, public ChartSettings, public DifficultyWeights {
 public:
  static inline ClassWide<Ref<MidiHelper>> instance;
  /// The records of the last difficulty analysis, in stage order.
  static inline ClassWide<std::vector<MidiData>> MidiLevelDatas;

  static float GameBeginTime() { return Current().gameBeginTime; }
  static float DeltaTimeSkip() { return Current().minDeltaTimeToSkip; }
  static float MinDeltaTimeX1() { return Current().minDeltaTimeX1; }
  static void SetMinDeltaTimeX1(float seconds) { instance->minDeltaTimeX1 = seconds; }
  static float MaxLengthOfComboX1() { return Current().maxLengthOfComboX1; }
  static float MaxLengthOfComboX2() { return Current().maxLengthOfComboX2; }

  /// The chart last loaded with success.
  static const NoteList& NoteDatas() { return noteDatas; }
  /// Also builds the combos, which re-marks the notes where long runs are cut.
  static void SetNoteDatas(NoteList notes) {
    noteComboDatas = MidiUtils::GetGroupComboData(notes);
    noteDatas = std::move(notes);
  }
  /// The combos of `NoteDatas` by family, X1 first.
  static const std::vector<NoteComboData>& NoteComboDatas() { return noteComboDatas; }

  /// Loads the notes of the stage `fileId`: built in when `fileUrl` is empty, from the cache or by
  /// download when it is a web address, else from that path. It reports once, except for a file
  /// of the partner's type, which is not read. Notes after `musicEnd` seconds are left out.
  static void Load(OnNotes actionOnDone, std::string fileId, std::string fileUrl,
                   data::MidiType midiType, float musicEnd = MidiUtils::noMusicEnd);
  static Routine DoLoadMidiResource(OnNotes actionOnDone, std::string fileId,
                                    data::MidiType midiType,
                                    float musicEnd = MidiUtils::noMusicEnd);
  /// A downloaded copy that cannot be read is deleted, unless it is a player's own note file.
  static Routine DoLoadMidiOnline(OnNotes actionOnDone, std::string fileId, std::string fileUrl,
                                  data::MidiType midiType, float musicEnd = MidiUtils::noMusicEnd);
  static Routine DoLoadMidiLocal(OnNotes actionOnDone, std::string fileId, std::string fileUrl,
                                 data::MidiType midiType, float musicEnd = MidiUtils::noMusicEnd);
  /// The same for a file's content, at once.
  static void GetNotesFromBytes(const OnNotes& actionOnLoad, const Bytes& bytes,
                                data::MidiType midiType, float musicEnd = MidiUtils::noMusicEnd);

  /// Makes notes for a song that has no note file; see `MidiCreator`.
  static void GetNotesByClip(OnNotes actionOnDone, AudioClipPtr clip);

  /// Ranks the stages by difficulty into `MidiLevelDatas`, and writes the table to the in-app log.
  /// It loads each stage in turn, so the current notes are then the last stage's.
  static RoutineHandle AnalysicMidi(const data::StageDatas* stageDatas);
  Routine DoAnalysicMidi(const data::StageDatas* stageDatas);
  /// Reports one stage's record, or null. Without `notes` it loads the stage's own.
  Routine CaculateMidiData(data::StagePtr stageData,
                           std::function<void(const MidiData*)> result = {}, NoteList notes = {});

 private:
  void OnCreate() override { instance = this; }

  static inline ClassWide<NoteList> noteDatas;
  static inline ClassWide<std::vector<NoteComboData>> noteComboDatas;
};

}  // namespace nutmeg::music

#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "music/analysis/rhythm_analyzer.h"
#include "music/chart/midi_utils.h"

namespace nutmeg::music {

/// Makes the notes of a song that has no note file, from what the rhythm analysis finds in it.
/// One creation runs at a time, and it needs `instance`.
class MidiCreator final : public Component {
 public:
  /// What it passes to `RhythmAnalyzer::Analyze`, in seconds.
  static constexpr float initialLength = 3;
  /// A player's song must give a chart of more targets than this.
  static constexpr std::size_t fewestTargets = 10;

  /// Whether these notes make a player's song that can be played: they are counted as the chart
  /// will keep them once they are written, so notes before the game begins do not count.
  static bool MakesASong(const NoteList& notes) {
    return MidiUtils::CountTargets(notes) > fewestTargets;
  }

  /// When empty, the one on this node.
  Ref<RhythmAnalyzer> rhythmAnalyzer;

  bool getNoteByOnset = true;
  /// An onset counts when it is stronger than this times the mean strength.
  float onsetStrengthFilter = 0.85f;
  bool getNoteByChroma = false;
  /// A chroma note counts when it is longer than this times the mean length.
  float chromaLengthFilter = 0.85f;
  bool getNoteByBeat = false;
  /// The smallest gap between two notes, in seconds.
  float skipMinDelta = 0.15f;

  // A test panel, every part of which may be missing.
  Ref<Button> buttonAnalyzer;
  Ref<Text> status;
  Ref<Toggle> toggleOnset, toggleChroma, toggleBeat;
  Ref<Slider> sliderOnset, sliderChroma;
  /// Set by `Analyze`.
  int indexNote = 0;
  int totalNote = 0;

  static inline ClassWide<Ref<MidiCreator>> instance;
  /// The notes of the last creation.
  static inline ClassWide<NoteList> NoteDatas;
  /// The mean tempo of the last beats that became notes.
  static inline ClassWide<int> BPM;
  static inline ClassWide<bool> IsDebugMode;
  /// A text for the player.
  static inline ClassWide<Event<const std::string&>> OnStatusChanged;
  /// From 0 to 1.
  static inline ClassWide<Event<float>> OnProcessChanged;

  /// Reports `Fail` when the song gives no notes, or the analysis stalls for three seconds.
  static Routine DOCreatNotes(OnNotes onDone, AudioClipPtr audioClip);

  /// Makes the notes and, when there are more than `totalNotes`, writes them to the data folder
  /// under the clip's name with ".mid".
  static void CreatMidiFile(OnFileWritten result, AudioClipPtr audioClip, int totalNotes = 10);

  /// The test button: makes notes for the music player's clip, then plays it.
  void Analyze();

 private:
  void OnCreate() override;

  void Bind(Toggle* toggle, bool& setting);
  void Bind(Slider* slider, float& setting);
  NoteList NotesOf(const RhythmData& rhythm) const;
};

}  // namespace nutmeg::music

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "data/files/file_status.h"
#include "data/records/stage_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "music/chart/note_data.h"

namespace nutmeg::screens {

/// The stage loader: behind the loading screen it gets a stage's song and notes, and has the run
/// set up. It also starts the previews of the song list.
class LoadGameContent final : public Component {
 public:
  using OnPrepared = std::function<void(bool isReady)>;

  std::vector<std::string> tips{"[TIP] More prefect combo, more fun!",
                                "[TIP] Change your latency in game setting!",
                                "[TIP] Feeling the beat, tap to sliding!"};

  static inline ClassWide<Ref<LoadGameContent>> instance;
  /// The song and the notes of the stage being prepared or played.
  static inline ClassWide<AudioClipPtr> audioClip;
  static inline ClassWide<music::NoteList> notes;

  /// Reports true when the run is ready, and false once a failure has been rolled back.
  static void PrepairDataToPlay(data::StagePtr stage, OnPrepared actionOnDone);
  /// Previews the stage's song, in place of any preview that is still loading.
  static void PlayMusic(const data::StagePtr& stage, bool downloadToPlay, bool showToast);
  /// Tells the player why a stage did not load.
  static void ShowError(data::FileStatus status);

  std::string RandomTip() const;

 private:
  void OnCreate() override;

  Routine DoPrepairDataToPlay(data::StagePtr stage, OnPrepared actionOnDone);
  // Each of these steps clears `isOnCourse` when it fails.
  Routine LoadSong(data::StagePtr stage);
  Routine LoadNotes(data::StagePtr stage);
  Routine StartRun();
  /// Steps the bar until the load has answered and the bar has reached `barEnd`.
  Routine StepBarUntil(std::function<bool()> hasAnswered, float barEnd, bool showsTips);
  void Check(data::FileStatus status);

  void UncoverPitch(core::GameState current, core::GameState last) const;
  void ShowTip() const;
  void KeepTipShown() const;
  void ShowDownload(float progress) const;

  data::FileStatus loadAudioStatus = data::FileStatus::Download;
  data::FileStatus loadMidiStatus = data::FileStatus::Download;
  bool isOnCourse = false;
  /// Counts the preparations, so that a late answer to an earlier one can be told apart.
  int attempt = 0;
  RoutineHandle preparation;
  RoutineHandle preview;
};

}  // namespace nutmeg::screens

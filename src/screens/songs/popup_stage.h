#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/records/stage_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/date_time.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "music/chart/note_data.h"

namespace nutmeg::ui {
class UIAnimation;
class UIScrollSnapVertical;
}  // namespace nutmeg::ui

namespace nutmeg::screens {

class StageUI;

/// The song list of the main menu: a carousel with a row for each song of the chosen view. It keeps
/// the current row, the catalogue's current song and the music in step, and it turns a picked MP3
/// into a song. It chooses and starts songs only in the `Idle` state.
///
/// Its node must stay active when the menu is hidden: the list is built behind the splash, and a
/// picked song is finished wherever the player goes meanwhile.
class PopupStage final : public Component {
 public:
  enum class ViewType { Favorite, All, Local };

  ViewType viewType = ViewType::All;
  /// Of the panel that holds the carousel.
  Ref<ui::UIAnimation> anim;
  Ref<ui::UIScrollSnapVertical> scrollView;
  /// For songs without a thumbnail of their own.
  std::vector<SpritePtr> defaultThumbs;
  /// The thumbnail id that the player's own songs get.
  std::string ownSongThumb;
  /// Optional: tells of unlocked songs that were never played.
  Ref<Node> notice;

  static inline ClassWide<Ref<PopupStage>> instance;

  static StageUI* CurrentUI();
  static void SetCurrentUI(StageUI* row);
  /// The fallback thumbnails in rotation; null when there are none.
  static SpritePtr DefaultThumb();
  /// Null when there is no such picture.
  static SpritePtr SongThumb(const std::string& idThumb);
  /// Makes the row current, and starts its song, or else the current row's. Only in `Idle`, and
  /// never for the empty slot.
  static void Play(StageUI* stageUI = nullptr);
  /// Centres a row, previews it and reports.
  static void ScrollTo(int index, Action onDone = {});
  /// Only the view of the favourites loses the row.
  static void RemoveFavorite(StageUI& stageUI);

  /// In carousel order.
  const std::vector<Ref<StageUI>>& Rows() const { return objList; }
  /// Null and -1 when the view has no such row. The empty id is the empty slot's.
  StageUI* RowOf(std::string_view id) const;
  int PlaceOf(std::string_view id) const;

  /// Shows another view. Ignored while the list moves.
  void Switch(ViewType type);
  void InitData();
  /// Builds the rows of the view, one a frame; with `autoFill` it then calls `FillData`.
  Routine DoInit(bool autoFill);
  void FillData();
  /// Refreshes the rows, one a frame, and then checks for a suggestion.
  Routine DOFillData();
  /// Adds a row at `index`, or last when that is negative, and waits `wait` seconds or a frame.
  Routine AddStage(data::StagePtr stageData, int index, bool updateLayout, float wait);
  void ResetData();
  void DelStage(StageUI& stageUI, bool removeInData);

  /// Centres the catalogue's current song, or the nearest row to show when the view lacks it.
  void CentreCurrentSong(bool atOnce);
  /// Makes the centred row current, and previews its song.
  void CheckToPlayMusic();
  /// Scrolls to a song that was never played, at most once in five minutes.
  void CheckSuggestion();
  void OnSelected(StageUI& row);
  void OnRhythmHandle(float level);
  void MusicManager_OnClipChanged(const std::string& clipName);

  // The player's own songs, in popup_stage_own_songs.cpp.

  /// 1 until the first slot, which is free, has been made.
  static int FreeLocalSong();
  static void SetFreeLocalSong(int value);
  /// Opens the file picker for the empty slot, unless a song is being added. For a row with a song
  /// it is `DelLocalSong`.
  static void Pick(StageUI& stageUI);
  /// Asks first. The song's files stay.
  static void DelLocalSong(StageUI& stageUI);

  /// Makes sure that the catalogue has an empty slot.
  void AddStageLocal();
  /// With the path of the picked file's copy.
  void PickCompleted(const std::string& urlMp3);
  void PickFailed(const std::string& error);
  void MidiCreatorStatusChanged(const std::string& status);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  static bool IsChoosing();
  bool BelongsToView(const data::StageData& song) const;
  void AddRow(const data::StagePtr& song, int index, bool updateLayout);
  void Act(StageUI& row);
  void MarkSeenSongs() const;
  void Suggest();

  Routine AddOwnSong(std::string url);
  void Analyse(const AudioClipPtr& clip, const std::string& url);
  void FinishOwnSong(const music::NoteList& notes, const std::string& url);
  /// Also removes the picker's copy of the song.
  void GiveUpOwnSong(const std::string& url);
  void OfferNextSlot();
  void Refill(const data::StageData& song) const;
  // The file picker, in popup_stage_picker.cpp.
  void ConnectPicker();
  void OpenPicker();

  static inline ClassWide<int> defaultIndexThumb{-1};
  static inline ClassWide<std::unordered_map<std::string, SpritePtr>> songThumbs;

  Ref<StageUI> currentUI;
  std::vector<Ref<StageUI>> objList;
  std::size_t indexOnBeat = 0;
  RoutineHandle doInitRoutine, doFillDataRoutine;
  DateTime lastSuggestionTime;
  Ref<StageUI> lastSuggestion;
  /// The slot for which the picker was opened, and the one that a song is being made for.
  data::StagePtr askingSlot, fillingSlot;
};

}  // namespace nutmeg::screens

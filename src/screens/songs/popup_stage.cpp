/*
 * Builds the song list for the chosen view, keeps one row current and plays the song the list
 * rests on. `InitData` adds the missing rows over several frames, `FillData` then refreshes them,
 * and `CheckSuggestion` ends the chain by scrolling to a song or starting the music. Taps,
 * scrolling and clip changes all set the current row through `SetCurrentUI`. Row positions in
 * `objList` double as scroll positions, so both must change together. While `isChanging` is set on
 * the scroll view, switching views and marking songs as seen are held back.
 */
#include "screens/songs/popup_stage.h"

#include <algorithm>
#include <exception>
#include <numeric>

#include "core/helpers/transform_extend.h"
#include "core/state/game_state_manager.h"
#include "data/store/data_manager.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "music/players/music_manager.h"
#include "music/players/spectrum_extend.h"
#include "screens/loading/load_game_content.h"
#include "screens/manager/game_ui_manager.h"
#include "screens/songs/stage_ui.h"
#include "ui/colors/ui_background_color.h"
#include "ui/colors/ui_background_sprite.h"
#include "ui/lists/ui_scroll_snap_vertical.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using core::GameState;
using core::GameStateManager;
using data::DataManager;

/// Seconds of local time between two suggestions.
constexpr double suggestionInterval = 5 * 60;
/// Seconds of unscaled time that a song must stay in sight to count as seen.
constexpr float impressionDelay = 1.5f;
// Names the pending delayed call, so that a later check can cancel it.
constexpr std::string_view impressionId = "SongImpression";
// The beat pulse of the current row's decorations.
constexpr float beatScaleTo = 1.05f;
constexpr float beatTime = 0.25f;
constexpr float beatDelay = 0.01f;
/// Seconds.
constexpr float switchToastTime = 3;
constexpr float switchToastHideDelay = 1;
/// Songs in a row that share a background picture.
constexpr int backgroundStep = 3;
/// Far enough back that a move completes at once.
constexpr float instantly = -9999;

const char* ViewName(PopupStage::ViewType type) {
  switch (type) {
    case PopupStage::ViewType::Favorite:
      return "Favorite";
    case PopupStage::ViewType::All:
      return "All";
    case PopupStage::ViewType::Local:
      return "Local";
  }
  return "";
}

void ShowBackgroundOf(const data::StageData& song) {
  ui::UIBackgroundColor::Set(song.index);
  ui::UIBackgroundSprite::Set(song.index, backgroundStep);
}

}  // namespace

// The statics

StageUI* PopupStage::CurrentUI() { return instance ? instance->currentUI.Get() : nullptr; }

void PopupStage::SetCurrentUI(StageUI* row) {
  if (!instance || row == instance->currentUI.Get()) return;
  // The old row is deselected before the new one is marked, so two rows do not stay highlighted.
  // Passing null only clears the current row.
  if (StageUI* old = instance->currentUI) old->SetSelected(false);
  instance->currentUI = row;
  if (!row) return;
  row->SetSelected(true);
  row->FillData(false);
}

SpritePtr PopupStage::DefaultThumb() {
  if (!instance || instance->defaultThumbs.empty()) return nullptr;
  const int count = static_cast<int>(instance->defaultThumbs.size());
  // Moves on before reading and wraps round: with 3 pictures, index 2 is followed by 0. The index
  // is shared, so successive callers get different pictures.
  defaultIndexThumb = (defaultIndexThumb + 1) % count;
  return instance->defaultThumbs[defaultIndexThumb];
}

SpritePtr PopupStage::SongThumb(const std::string& idThumb) {
  if (idThumb.empty()) return nullptr;
  auto& cache = *songThumbs;
  if (const auto found = cache.find(idThumb); found != cache.end()) return found->second;
  SpritePtr sprite = LoadSprite("tracks/" + idThumb);
  // Only a sprite that was found is remembered. A missing one is looked for again at the next
  // call.
  if (sprite) cache.emplace(idThumb, sprite);
  return sprite;
}

bool PopupStage::IsChoosing() { return GameStateManager::CurrentState() == GameState::Idle; }

void PopupStage::Play(StageUI* stageUI) {
  if (!instance) return;
  // Null stands for the row that is current already, which is how `Act` calls this.
  if (stageUI && stageUI != CurrentUI()) SetCurrentUI(stageUI);
  const StageUI* row = CurrentUI();
  // The slot with an empty id has no song to start, and outside the idle state a game must not be
  // loaded from here.
  if (!row || !row->data || row->data->id.empty() || !IsChoosing()) return;
  const data::StagePtr song = DataManager::CurrentStage();
  if (!song) return;
  song->screenId = data::ScreenId::Main;
  if (ui::UIAnimation* menu = GameUIManager::MainScreen()) menu->Hide();
  ShowBackgroundOf(*song);
  GameStateManager::LoadGame();
}

void PopupStage::ScrollTo(int index, Action onDone) {
  if (!instance || !instance->scrollView) return;
  // The list may be gone when the scroll ends, in which case the music check is skipped but
  // `onDone` still runs. Without a scroll view `onDone` is not called at all.
  const Ref<PopupStage> list = instance.Get();
  instance->scrollView->ScrollTo(index, true, 0, true, [list, onDone = std::move(onDone)] {
    if (list) list->CheckToPlayMusic();
    if (onDone) onDone();
  });
}

void PopupStage::RemoveFavorite(StageUI& stageUI) {
  // In the other views the song still belongs, so its row stays. False keeps the song itself in
  // the data.
  if (instance && instance->viewType == ViewType::Favorite) instance->DelStage(stageUI, false);
}

// Finding rows

StageUI* PopupStage::RowOf(std::string_view id) const {
  const int place = PlaceOf(id);
  return place < 0 ? nullptr : objList[place].Get();
}

// The position in `objList`, or -1 if the view has no such song. Rows that are gone or have no
// song are passed over.
int PopupStage::PlaceOf(std::string_view id) const {
  const auto found = std::ranges::find_if(
      objList, [id](const Ref<StageUI>& row) { return row && row->data && row->data->id == id; });
  return found == objList.end() ? -1 : static_cast<int>(found - objList.begin());
}

bool PopupStage::BelongsToView(const data::StageData& song) const {
  switch (viewType) {
    case ViewType::Favorite:
      return song.isFavorite;
    case ViewType::Local:
      return song.unlockType == data::UnlockType::Local;
    // Local songs and favourites are listed here too, besides their own views.
    case ViewType::All:
      return true;
  }
  return false;
}

// Views and rows

void PopupStage::Switch(ViewType type) {
  // Only a list on screen can be switched: the hide of one that is away would never end, and
  // the rows would stay those of the old view under the new view's tab.
  if (type == viewType || !scrollView || scrollView->isChanging || !anim ||
      anim->Status() != ui::UIAnimStatus::IsShow) {
    return;
  }
  ui::UIToast::ShowLoading("Checking data...", switchToastTime);
  // Set before the hide begins: a second tap on the same tab is then refused by the first test
  // above, and the later `InitData` filters by the new view.
  viewType = type;
  const Ref<PopupStage> list = this;
  anim->Hide([list] {
    if (!list || !list->anim) return;
    Log::Info(std::string("Switch to ") + ViewName(list->viewType));
    // The old rows go only once the panel is hidden. They must be gone before `InitData`, which
    // keeps rows it finds and would mix the two views.
    list->ResetData();
    list->anim->Show(
        [list] { list->InitData(); },
        [list] {
          DelayedCall(*list, switchToastHideDelay, [] { ui::UIToast::Hide(true); }).Unscaled();
        },
        true);
  });
}

void PopupStage::InitData() {
  // An earlier fill is stopped first, so that two of them never add rows side by side.
  doInitRoutine.Stop();
  doInitRoutine = StartRoutine(DoInit(true));
}

Routine PopupStage::DoInit(bool autoFill) {
  const auto stages = DataManager::StageDatas();
  if (!stages || !scrollView) co_return;
  // Back to the top without animation before rows are added.
  if (currentUI) scrollView->ScrollTo(0, true, instantly, true);
  scrollView->isChanging = true;
  if (const auto user = DataManager::UserData()) {
    // Summed over all songs, whatever the view: stars of 3, 0 and 2 give 5.
    user->SetTotalStar(std::accumulate(stages->list.begin(), stages->list.end(), 0,
                                       [](int sum, const auto& song) { return sum + song->star; }));
  }
  AddStageLocal();
  // A copy, for a song may be added or removed while the rows arrive.
  const auto songs = stages->list;
  for (const auto& song : songs) {
    if (!song || !BelongsToView(*song)) continue;
    // A song that has a row is refreshed and not added again, so filling twice without `ResetData`
    // makes no duplicates.
    if (StageUI* row = RowOf(song->id)) {
      row->FillData(false);
    } else {
      // Each new row waits for the end of a frame, which spreads the cost of a long list.
      co_await AddStage(song, -1, true, 0);
    }
  }
  if (scrollView) scrollView->isChanging = false;
  co_await EndOfFrame();
  if (autoFill) FillData();
}

void PopupStage::FillData() {
  doFillDataRoutine.Stop();
  doFillDataRoutine = StartRoutine(DOFillData());
}

Routine PopupStage::DOFillData() {
  // Rows may be removed meanwhile, so each is looked at through its `Ref`.
  const auto rows = objList;
  for (const auto& row : rows) {
    if (!row || !row->data) continue;
    if (row->data->isSelected) row->SetSelected(true);
    row->FillData(false);
    co_await EndOfFrame();
  }
  if (!scrollView) co_return;
  // The suggestion scrolls to a row's position, so the layout is brought up to date and any change
  // still running is waited for.
  scrollView->UpdateLayout();
  while (scrollView && scrollView->isChanging) co_await NextFrame();
  co_await EndOfFrame();
  CheckSuggestion();
}

Routine PopupStage::AddStage(data::StagePtr stageData, int index, bool updateLayout, float wait) {
  if (!scrollView || !stageData) co_return;
  scrollView->isChanging = true;
  // Tested by id, so a song already listed gets no second row, though the wait below still
  // happens.
  if (!RowOf(stageData->id)) AddRow(stageData, index, updateLayout);
  if (wait > 0) {
    co_await Seconds(wait);
  } else {
    co_await EndOfFrame();
  }
}

void PopupStage::AddRow(const data::StagePtr& song, int index, bool updateLayout) {
  const auto dropLast = [this] {
    scrollView->RemoveChild(scrollView->ItemsLength() - 1, true);
    scrollView->UpdateLayout();
  };
  StageUI* row = scrollView->Add<StageUI>(index, false);
  if (!row) return dropLast();
  try {
    // The song must be set before the fill, which reads it.
    row->data = song;
    row->FillData(false);
    if (updateLayout) scrollView->UpdateLayout();
    row->OnSelected.Add(*this, &PopupStage::OnSelected);
    if (song->isSelected) {
      SetCurrentUI(row);
      row->SetSelected(true);
    }
    // Keeps `objList` in the order of the scroll view's children. A negative index, or one past
    // the end, appends; index 1 in a list of 4 puts the row second and makes 5.
    if (index < 0 || index >= std::ssize(objList)) {
      objList.emplace_back(row);
    } else {
      objList.emplace(objList.begin() + index, row);
    }
    if (scrollView->verticalLayoutGroup) scrollView->verticalLayoutGroup->Apply();
  } catch (const std::exception& error) {
    dropLast();
    Log::Error(node.name + " AddStage: " + error.what());
  }
}

void PopupStage::ResetData() {
  // The references are dropped before the rows are destroyed, so later lookups find nothing
  // instead of dead rows.
  objList.clear();
  currentUI = nullptr;
  if (!scrollView) return;
  scrollView->RemoveAllChildren(true);
  scrollView->UpdateLayout();
}

void PopupStage::DelStage(StageUI& stageUI, bool removeInData) {
  const auto stages = DataManager::StageDatas();
  if (stages) {
    if (removeInData) std::erase(stages->list, stageUI.data);
    stages->UpdateIndex();
  }
  const auto place = std::ranges::find(objList, Ref<StageUI>(stageUI));
  if (place == objList.end()) return;
  const int index = static_cast<int>(place - objList.begin());
  objList.erase(place);
  // With no current row, the next `CheckToPlayMusic` takes up whichever row the list then rests
  // on.
  if (currentUI.Get() == &stageUI) currentUI = nullptr;
  if (!scrollView) return;
  // The same position as in `objList`, found before the erase above.
  scrollView->RemoveChild(index, true);
  scrollView->UpdateLayout();
}

void PopupStage::CentreCurrentSong(bool atOnce) {
  if (!scrollView || objList.empty()) return;
  const data::StagePtr song = DataManager::CurrentStage();
  int place = song ? PlaceOf(song->id) : -1;
  // The current song may not be in this view, and then the list stays near where it was: a
  // `currentIndex` of 7 with 5 rows becomes 4. The empty list was turned away above, as it would
  // leave `clamp` an upper bound of -1.
  if (place < 0)
    place = std::clamp(scrollView->currentIndex, 0, static_cast<int>(objList.size()) - 1);
  if (atOnce) {
    scrollView->ScrollTo(place, true, instantly, true);
    CheckToPlayMusic();
  } else {
    ScrollTo(place);
  }
}

// The current row and its music

void PopupStage::MusicManager_OnClipChanged(const std::string& clipName) {
  const StageUI* current = currentUI;
  if (!current || !current->data || current->data->id == clipName) return;
  // A clip's name is compared with song ids. A song outside this view leaves the current row as it
  // is.
  if (StageUI* row = RowOf(clipName)) SetCurrentUI(row);
}

void PopupStage::OnSelected(StageUI& row) {
  if (!row.data || !scrollView) return;
  SetCurrentUI(&row);
  const int place = PlaceOf(row.data->id);
  const Ref<PopupStage> list = this;
  scrollView->ScrollTo(place, true, 0, true, [list] {
    if (!list) return;
    // Read again at the end of the scroll, because another row may have become current meanwhile.
    if (StageUI* current = list->currentUI) list->Act(*current);
    list->CheckToPlayMusic();
  });
}

void PopupStage::Act(StageUI& row) {
  if (!row.data) return;
  // Tested first, so a locked song only tells its cost and never reaches `Play`.
  if (!row.data->isUnlocked) {
    ui::UIToast::ShowNotice(row.costStatus);
  } else if (row.data->id.empty()) {
    Pick(row);
  } else {
    Play(nullptr);
  }
}

void PopupStage::CheckToPlayMusic() {
  if (!scrollView) return;
  const int index = scrollView->currentIndex;
  if (index < 0 || index >= std::ssize(objList) || !objList[index]) return;
  StageUI* row = objList[index];
  const AudioSource* source = music::MusicManager::AudioSourceReal();
  // Music starts only if the list rests on another row or nothing is playing. A scroll that ends
  // on the same song therefore does not restart it.
  if (row != currentUI.Get() || !source || !source->Clip() || !source->IsPlaying()) {
    SetCurrentUI(row);
    if (row->data) {
      const auto stages = DataManager::StageDatas();
      if (stages) stages->SetCurrent(row->data);
      row->data->screenId = data::ScreenId::Main;
      LoadGameContent::PlayMusic(row->data, false, false);
      ShowBackgroundOf(*row->data);
    }
  }
  // Each check restarts the count, even if the list is hidden and no new call follows. Checks at 0
  // and 1 second mark the songs at 2.5 seconds, not at 1.5.
  KillTweens(impressionId);
  if (!node.IsActiveInScene() || scrollView->isChanging) return;
  DelayedCall(*this, impressionDelay, [this] { MarkSeenSongs(); })
      .Id(std::string(impressionId))
      .Unscaled();
}

void PopupStage::MarkSeenSongs() const {
  for (const auto& row : objList) {
    if (scrollView && scrollView->isChanging) continue;
    // Caught row by row, so one that fails does not keep the rest from being marked.
    try {
      if (row && row->content && row->content->IsActiveInScene() && row->data) {
        row->data->screenId = data::ScreenId::Main;
      }
    } catch (const std::exception& error) {
      Log::Error(std::string("SongImpression: ") + error.what());
    }
  }
}

void PopupStage::CheckSuggestion() {
  try {
    const DateTime now = Time::LocalNow();
    // Four minutes after the last suggestion only the music is checked; at exactly five minutes a
    // new suggestion is made.
    if (now - lastSuggestionTime < suggestionInterval) return CheckToPlayMusic();
    Suggest();
    const auto stages = DataManager::StageDatas();
    if (notice && stages) notice->SetActive(stages->HasNewUnlock());
    // Set last, so if something above throws, the next call tries again without waiting out the
    // interval.
    lastSuggestionTime = now;
  } catch (const std::exception& error) {
    Log::Error(std::string("CheckSuggestion: ") + error.what());
  }
}

void PopupStage::Suggest() {
  const auto unplayed = std::ranges::find_if(objList, [](const Ref<StageUI>& row) {
    return row && row->data && row->data->isUnlocked && row->data->count == 0;
  });
  // The first unlocked song with a count of zero is offered, but not the same row twice running.
  // The second time, the list goes to the current song instead.
  if (unplayed != objList.end() && *unplayed != lastSuggestion) {
    lastSuggestion = *unplayed;
    scrollView->ScrollTo(static_cast<int>(unplayed - objList.begin()), true, 0, false);
    return;
  }
  const data::StagePtr current = DataManager::CurrentStage();
  const int place = current ? PlaceOf(current->id) : -1;
  // The current song is not in this view, so the list stays put and the row it rests on is played.
  if (place < 0) return CheckToPlayMusic();
  scrollView->ScrollTo(place, true, 0, false);
}

void PopupStage::OnRhythmHandle(float /*level*/) {
  const StageUI* row = currentUI;
  if (!row || row->onBeatTransform.empty()) return;
  // The current row may have changed since the last beat and have fewer decorations: index 4 with
  // 3 of them becomes 1.
  indexOnBeat %= row->onBeatTransform.size();
  const Ref<Node>& decoration = row->onBeatTransform[indexOnBeat];
  if (decoration && decoration->IsActive()) {
    core::TransformExtend::DoScale(decoration, 1, beatScaleTo, beatTime, beatDelay, true);
  }
  // Moves on even past an inactive decoration, which costs one beat but does not stop the pulse
  // there.
  ++indexOnBeat;
}

// Lifetime

void PopupStage::OnCreate() {
  instance = this;
  // Added once at creation, not in `OnEnable`, so the current row still follows the music while
  // the list is disabled. The beat below is heard only while it is enabled.
  music::MusicManager::OnClipChanged.Add(*this, &PopupStage::MusicManager_OnClipChanged);
}

void PopupStage::OnEnable() {
  music::SpectrumExtend::OnRhythmHandle.Add(*this, &PopupStage::OnRhythmHandle);
}

void PopupStage::OnDisable() { music::SpectrumExtend::OnRhythmHandle.Remove(*this); }

}  // namespace nutmeg::screens

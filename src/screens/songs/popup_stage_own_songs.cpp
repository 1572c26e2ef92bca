#include <algorithm>
#include <exception>

#include "core/state/game_state_manager.h"
#include "data/files/file_extend.h"
#include "data/files/file_utils.h"
#include "data/store/data_manager.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/tween/tween.h"
#include "music/analysis/midi_creator.h"
#include "music/chart/midi_helper.h"
#include "music/chart/midi_utils.h"
#include "music/players/music_manager.h"
#include "screens/songs/popup_stage.h"
#include "screens/songs/stage_ui.h"
#include "ui/lists/ui_scroll_snap_vertical.h"
#include "ui/panels/popup_mes.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using data::DataManager;
using data::FileStatus;
using data::FileUtils;

constexpr std::string_view freeLocalSongKey = "FreeLocalSong";
constexpr std::string_view slotName = "Play my favorite song";
constexpr int slotIndex = 9999;
// The note file.
constexpr std::uint16_t ticksPerQn = 480;
constexpr std::uint32_t microsPerQn = 500'000;
/// Seconds of unscaled time before the new song starts, or the failure is told.
constexpr float afterwards = 1;
constexpr float creatingToastTime = 3;
/// Seconds over which the picked song fades in while it is analysed.
constexpr float previewFade = 1;
constexpr std::string_view tryAnother = "Something wrong... try another song!";

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

constexpr std::string_view fileScheme = "file://";

/// Removes the picker's copy of a file that did not become a song. The picker was asked for a copy
/// in the data folder, so the player's own file is never reached; nor is the copy that a song of
/// the list plays.
void DropPickedCopy(const std::string& urlOrPath) {
  const std::string path =
      urlOrPath.starts_with(fileScheme) ? urlOrPath.substr(fileScheme.size()) : urlOrPath;
  const std::string url = std::string(fileScheme) + path;
  const auto stages = DataManager::StageDatas();
  const bool isPlayed =
      stages && std::ranges::any_of(stages->list, [&url](const auto& song) {
        return song && std::ranges::any_of(song->TrackDatas(), [&url](const auto& track) {
                 return track.urlMp3 == url;
               });
      });
  if (!path.empty() && !isPlayed) Files::RemoveInDataFolder(path);
}

}  // namespace

int PopupStage::FreeLocalSong() { return Preferences::GetInt(std::string(freeLocalSongKey), 1); }

void PopupStage::SetFreeLocalSong(int value) {
  Preferences::SetInt(std::string(freeLocalSongKey), value);
  Preferences::Save();
}

void PopupStage::AddStageLocal() {
  const auto stages = DataManager::StageDatas();
  if (!stages) return;
  const bool hasSlot = std::ranges::any_of(stages->list, [](const data::StagePtr& song) {
    return song && song->unlockType == data::UnlockType::Local && song->id.empty();
  });
  if (hasSlot) return;
  auto slot = std::make_shared<data::StageData>();
  slot->index = slotIndex;
  slot->name = slotName;
  slot->idThumb = ownSongThumb;
  slot->unlockType = data::UnlockType::Local;
  slot->unlockPay = FreeLocalSong();
  slot->count = 1;
  stages->list.push_back(slot);
  stages->UpdateIndex();
  SetFreeLocalSong(0);
}

void PopupStage::OfferNextSlot() {
  const auto stages = DataManager::StageDatas();
  if (!stages || !scrollView || RowOf("")) return;
  const auto slot = std::ranges::find_if(stages->list, [](const data::StagePtr& song) {
    return song && song->unlockType == data::UnlockType::Local && song->id.empty();
  });
  if (slot == stages->list.end() || !BelongsToView(**slot)) return;
  AddRow(*slot, -1, true);
}

void PopupStage::Pick(StageUI& stageUI) {
  if (!instance || !stageUI.data) return;
  if (!stageUI.data->id.empty()) return DelLocalSong(stageUI);
  if (instance->fillingSlot) {
    return ui::UIToast::ShowLoading("Creating data... please wait!", creatingToastTime);
  }
  SetCurrentUI(&stageUI);
  instance->askingSlot = stageUI.data;
  instance->OpenPicker();
}

void PopupStage::DelLocalSong(StageUI& stageUI) {
  if (!stageUI.data) return;
  const Ref<StageUI> row = stageUI;
  ui::PopupMes::Show(
      "Delete song", "Are you sure to delete " + stageUI.data->name + "?", "Cancel", {}, "Delete",
      [row] {
        if (!row || !instance) return;
        PopupStage& list = *instance;
        const int place = list.PlaceOf(row->data ? row->data->id : "");
        list.DelStage(*row, true);
        list.AddStageLocal();
        list.OfferNextSlot();
        if (!list.objList.empty()) {
          ScrollTo(std::clamp(place, 0, static_cast<int>(list.objList.size()) - 1));
        }
      },
      true);
}

void PopupStage::PickFailed(const std::string& error) {
  askingSlot = nullptr;
  ui::UIToast::ShowError(error);
}

void PopupStage::PickCompleted(const std::string& urlMp3) {
  // The answer belongs to the slot that opened the picker, wherever the list is now.
  const data::StagePtr slot = std::exchange(askingSlot, nullptr);
  // An answer that the list did not ask for, and its copy, belong to another.
  if (!slot || fillingSlot || slot->unlockType != data::UnlockType::Local || !slot->id.empty()) {
    return;
  }
  if (urlMp3.empty()) return ui::UIToast::ShowError("Something wrong... please try again!");
  ui::UIToast::ShowLoading("Creating data... please wait!", creatingToastTime);
  const std::string url = std::string(fileScheme) + urlMp3;
  const std::string id = FileUtils::GetIdByPath(url);
  // A name such as ".mp3" gives no id, and a song without an id would be an empty slot; " - .mp3"
  // gives no title.
  if (id.empty() || FileUtils::GetTitleByPath(url).empty()) {
    DropPickedCopy(urlMp3);
    return ui::UIToast::ShowError(std::string(tryAnother));
  }
  const auto stages = DataManager::StageDatas();
  if (stages && stages->Find(id)) {
    DropPickedCopy(urlMp3);
    return ui::PopupMes::Show(
        "Song is exit", FileUtils::GetNameByPath(url) + " is exit! Please choose another song!",
        "Ok", {}, "Cancel", {}, true);
  }
  // What a download of a song of this id left, once the list no longer has it, would be loaded in
  // place of the player's recording: a song's file is read from the cache first.
  Files::RemoveInDataFolder(data::FileExtend::FileNameToPath(id + ".mp3"));
  fillingSlot = slot;
  StartRoutine(AddOwnSong(url));
}

Routine PopupStage::AddOwnSong(std::string url) {
  const std::string id = FileUtils::GetIdByPath(url);
  AudioClipPtr clip;
  FileStatus status = FileStatus::Fail;
  co_await data::FileExtend::DOLoadAudioClip(
      [&clip, &status](AudioClipPtr loaded, FileStatus result) {
        clip = std::move(loaded);
        status = result;
      },
      url, id + ".mp3", true);
  if (status != FileStatus::Success || !clip) {
    fillingSlot = nullptr;
    DropPickedCopy(url);
    ui::UIToast::ShowError("Something wrong... " + Lower(data::ToString(status)));
    co_return;
  }
  music::MusicManager::Init({}, clip, true, previewFade);
  clip->name = FileUtils::GetNameByPath(url);
  if (fillingSlot) {
    fillingSlot->name = clip->name;
    Refill(*fillingSlot);
  }
  Analyse(clip, url);
}

void PopupStage::Analyse(const AudioClipPtr& clip, const std::string& url) {
  music::MidiCreator::OnStatusChanged.Add(*this, &PopupStage::MidiCreatorStatusChanged);
  const Ref<PopupStage> list = this;
  music::MidiHelper::GetNotesByClip(
      [list, url](const music::NoteList& notes, FileStatus status) {
        if (!list) return;
        music::MidiCreator::OnStatusChanged.Remove(*list);
        // Counting the notes that the chart drops would add a song that can never be played.
        if (status == FileStatus::Success && music::MidiCreator::MakesASong(notes)) {
          list->FinishOwnSong(notes, url);
        } else {
          list->GiveUpOwnSong(url);
        }
      },
      clip);
}

void PopupStage::MidiCreatorStatusChanged(const std::string& status) {
  if (!fillingSlot) return;
  const auto row = std::ranges::find_if(
      objList, [this](const Ref<StageUI>& each) { return each && each->data == fillingSlot; });
  if (row != objList.end() && (*row)->descriptionInfo) (*row)->descriptionInfo->text = status;
}

void PopupStage::FinishOwnSong(const music::NoteList& notes, const std::string& url) {
  const std::string id = FileUtils::GetIdByPath(url);
  std::string written;
  FileStatus status = FileStatus::Fail;
  try {
    music::MidiUtils::ConvertToFileMidi(
        notes, id + ".mid",
        [&written, &status](const std::string& path, FileStatus result) {
          written = path;
          status = result;
        },
        ticksPerQn, microsPerQn);
  } catch (const std::exception& error) {
    Log::Error(std::string("[PopupStage] note file: ") + error.what());
    status = FileStatus::Exception;
  }
  if (status != FileStatus::Success || written.empty()) return GiveUpOwnSong(url);

  const data::StagePtr song = std::exchange(fillingSlot, nullptr);
  if (!song) return;
  FileUtils::UpdateInfo(song, url, written);
  song->midiType = data::MidiType::Local;
  song->count = 0;
  Refill(*song);
  if (const int place = PlaceOf(song->id); place >= 0 && scrollView) {
    scrollView->ScrollTo(place, true, 0, false);
  }
  AddStageLocal();
  OfferNextSlot();
  DataManager::Save(true);
  DelayedCall(*this, afterwards, [this, song] {
    if (StageUI* row = RowOf(song->id)) Play(row);
  }).Unscaled();
}

void PopupStage::GiveUpOwnSong(const std::string& url) {
  DropPickedCopy(url);
  const data::StagePtr slot = std::exchange(fillingSlot, nullptr);
  if (slot) {
    slot->name = slotName;
    Refill(*slot);
  }
  DelayedCall(*this, afterwards, [] {
    ui::UIToast::ShowError(std::string(tryAnother));
  }).Unscaled();
}

void PopupStage::Refill(const data::StageData& song) const {
  for (const auto& row : objList) {
    if (row && row->data.get() == &song) row->FillData(false);
  }
}

void PopupStage::OnFirstFrame() {
  if (notice) notice->SetActive(false);
  ConnectPicker();
}

}  // namespace nutmeg::screens

/*
 * Finds the clip for a song id and puts it on the music source. `Load` keeps the clip it has if
 * the id matches, or else picks a built-in resource, a local path, a saved file, a download or the
 * default clip. The callback from `PutOnSource` hands a loaded clip to `Init` and tells the caller
 * how it went.
 */
#include "core/state/game_state_manager.h"
#include "data/files/file_extend.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"
#include "music/players/music_manager.h"

namespace nutmeg::music {
namespace {

using data::FileExtend;
using data::FileStatus;

void PlayDefaultClip() { MusicManager::Init({}, MusicManager::instance->defaultClip, true); }

/// What `Load` does with the file layer's report.
MusicManager::OnLoaded PutOnSource(MusicManager::OnLoaded actionOnDone, std::string fileId,
                                   bool autoPlay) {
  return [=](AudioClipPtr clip, FileStatus status) {
    if (!clip || status != FileStatus::Success) return Notify(actionOnDone, nullptr, status);
    clip->name = fileId;
    const auto report = [=](bool started) {
      Notify(actionOnDone, started ? clip : nullptr,
             started ? FileStatus::Success : FileStatus::Fail);
    };
    // Read when the clip arrives, not when it was asked for, so a song that comes in after the
    // menus are left is passed on with autoplay off.
    const bool inMenus = core::GameStateManager::CurrentState() == core::GameState::Idle;
    MusicManager::Init(report, clip, autoPlay && inMenus);
  };
}

}  // namespace

Routine MusicManager::Load(OnLoaded actionOnDone, std::string fileId, std::string fileUrl,
                           bool autoPlay, bool downloadToPlay) {
  if (!instance) co_return;
  if (fileId.empty()) co_return PlayDefaultClip();

  if (const AudioClipPtr stored = AudioClip(); stored && stored->name == fileId) {
    instance->songChange.Kill();
    if (autoPlay) Play();
    co_return Notify(actionOnDone, stored, FileStatus::Success);
  }

  const OnLoaded result = PutOnSource(actionOnDone, fileId, autoPlay);
  const std::string fileName = fileId + ".mp3";
  // The id "abc" is read from "tracks/abc" without an extension here, but goes by "abc.mp3" on the
  // other paths.
  if (fileUrl.empty()) {
    co_await FileExtend::DOLoadRes<AudioClipPtr>(result, "tracks/" + fileId);
  } else if (!IsWebAddress(fileUrl)) {
    co_await FileExtend::DOLoadAudioClip(result, fileUrl, fileName, true);
  } else if (Files::Exists(FileExtend::FileNameToPath(fileName))) {
    co_await FileExtend::DOGet<AudioClipPtr>(result, fileUrl, fileName);
  } else if (downloadToPlay && FileExtend::IsConnected()) {
    OnLoadingStatus("Only one download to play...");
    co_await FileExtend::DOGet<AudioClipPtr>(result, fileUrl, fileName);
  } else {
    // The default clip plays, yet the caller gets a null clip; the status is `NoInternet` only
    // where a download was allowed.
    PlayDefaultClip();
    Notify(actionOnDone, nullptr, downloadToPlay ? FileStatus::NoInternet : FileStatus::NotFound);
  }
}

Routine MusicManager::DoPlay(std::string fileName, bool autoPlay, OnStarted onDone) {
  const OnLoaded result = [=](AudioClipPtr clip, FileStatus) {
    if (clip) Init(onDone, clip, autoPlay);
  };
  co_await FileExtend::DOLoadRes<AudioClipPtr>(result, fileName);
}

}  // namespace nutmeg::music

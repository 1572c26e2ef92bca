#include "screens/loading/load_game_content.h"

#include <algorithm>

#include "core/state/game_state_manager.h"
#include "data/files/file_extend.h"
#include "data/localization/localized_manager.h"
#include "engine/app/time.h"
#include "engine/base/random.h"
#include "music/chart/midi_helper.h"
#include "music/players/music_manager.h"
#include "screens/loading/ui_load_game.h"
#include "ui/panels/popup_mes.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using core::GameState;
using core::GameStateManager;
using data::FileStatus;
using data::LocalizedManager;
using music::MusicManager;
using ui::UIToast;

// Where the bar stands at the end of each step.
constexpr float leadInEnd = 0.1f;
constexpr float songEnd = 0.7f;
constexpr float notesEnd = 0.8f;

// In seconds.
constexpr float waitLimit = 5;
constexpr float tipTime = 5;
constexpr float previewToastTime = 3;
constexpr float musicFadeTime = 0.25f;

constexpr float volumeStepPerFrame = 0.125f;

std::string FirstOf(const std::vector<std::string>& addresses) {
  return addresses.empty() ? "" : addresses.front();
}

Routine LeadIn() {
  while (UILoadGame::currentProcess < leadInEnd) {
    UILoadGame::Step(LocalizedManager::Key("base_Loading") +
                     LocalizedManager::Key("base_PleaseWait"));
    co_await NextFrame();
  }
}

Routine FadePreviewOut() {
  MusicManager::Stop({}, /*pitch=*/false, musicFadeTime);
  // Counted here, since the player's own, slower fade writes the volume in every frame too.
  float volume = MusicManager::AudioSourceReal()->volume;
  while (volume > 0) {
    volume = std::max(volume - volumeStepPerFrame, 0.f);
    MusicManager::AudioSourceReal()->volume = volume;
    co_await NextFrame();
  }
  MusicManager::AudioSourceReal()->volume = 0;
}

}  // namespace

void LoadGameContent::OnCreate() {
  instance = this;
  notes.clear();
  data::FileExtend::OnProcessChanged.Add(*this, &LoadGameContent::ShowDownload);
  GameStateManager::OnStateChanged.Add(*this, &LoadGameContent::UncoverPitch);
}

// The run waits for its first touch from the frame in which it is ready, while the bar may still
// be filling and the screen fading out: what is left of the loading lets that touch through.
void LoadGameContent::UncoverPitch(GameState current, GameState /*last*/) const {
  if (current != GameState::Ready || !preparation.IsRunning()) return;
  UIToast::Hide();
  UILoadGame::LetPressesThrough(true);
}

void LoadGameContent::ShowDownload(float progress) const {
  if (progress <= 0 || progress >= 1) return;
  if (loadAudioStatus == FileStatus::Download) {
    UILoadGame::Process(leadInEnd, songEnd, progress);
  } else if (loadMidiStatus == FileStatus::Download) {
    UILoadGame::Process(songEnd, notesEnd, progress);
  }
}

void LoadGameContent::PrepairDataToPlay(data::StagePtr stage, OnPrepared actionOnDone) {
  LoadGameContent& loader = *instance;
  // A preview that arrived now would take the place of the stage's song.
  loader.preview.Stop();
  loader.preparation.Stop();
  ++loader.attempt;
  loader.preparation =
      loader.StartRoutine(loader.DoPrepairDataToPlay(std::move(stage), std::move(actionOnDone)));
}

Routine LoadGameContent::DoPrepairDataToPlay(data::StagePtr stage, OnPrepared actionOnDone) {
  ShowTip();
  audioClip = nullptr;
  notes.clear();
  UILoadGame::Init(true);
  isOnCourse = true;

  co_await LeadIn();
  co_await LoadSong(stage);
  if (isOnCourse) co_await LoadNotes(stage);
  if (isOnCourse) co_await StartRun();

  const Action report = [actionOnDone, isReady = isOnCourse] {
    UIToast::Hide();
    Notify(actionOnDone, isReady);
  };
  if (isOnCourse) co_return report();
  co_await UILoadGame::DoRollBack(report, /*autoHide=*/true);
}

Routine LoadGameContent::LoadSong(data::StagePtr stage) {
  loadAudioStatus = FileStatus::Download;
  const auto take = [this, asked = attempt](const AudioClipPtr& clip, FileStatus status) {
    if (asked != attempt) return;
    if (loadAudioStatus == FileStatus::Download) KeepTipShown();
    loadAudioStatus = status;
    if (status == FileStatus::Success && clip) audioClip = clip;
  };
  co_await MusicManager::Load(take, stage->id, FirstOf(stage->Mp3Urls()), /*autoPlay=*/false,
                              /*downloadToPlay=*/true);
  const auto hasAnswered = [this] { return loadAudioStatus != FileStatus::Download; };
  co_await StepBarUntil(hasAnswered, songEnd, /*showsTips=*/false);
  Check(loadAudioStatus);
}

Routine LoadGameContent::LoadNotes(data::StagePtr stage) {
  loadMidiStatus = FileStatus::Download;
  const auto take = [this, asked = attempt](const music::NoteList& list, FileStatus status) {
    if (asked != attempt) return;
    loadMidiStatus = status;
    if (loadAudioStatus == FileStatus::Success) notes = list;
  };
  // The song is loaded by now; notes after its music ends could never be played.
  const float musicEnd = audioClip ? audioClip->Length() : music::MidiUtils::noMusicEnd;
  music::MidiHelper::Load(take, stage->id, FirstOf(stage->MidUrls()), stage->midiType, musicEnd);
  const auto hasAnswered = [this] { return loadMidiStatus != FileStatus::Download; };
  co_await StepBarUntil(hasAnswered, notesEnd, /*showsTips=*/true);
  Check(loadMidiStatus);
}

Routine LoadGameContent::StartRun() {
  KeepTipShown();
  co_await FadePreviewOut();
  isOnCourse = audioClip && !notes.empty() && GameStateManager::CurrentState() != GameState::Idle;
  if (!isOnCourse) co_return;
  GameStateManager::Init();
  const auto hasAnswered = [] { return GameStateManager::CurrentState() != GameState::Init; };
  co_await StepBarUntil(hasAnswered, 1, /*showsTips=*/false);
}

// Only the time that the load itself takes counts toward the limit. The bar, a percent a frame,
// may take longer than that to catch up on a slow machine, but it always does.
Routine LoadGameContent::StepBarUntil(std::function<bool()> hasAnswered, float barEnd,
                                      bool showsTips) {
  float waited = 0;
  while (!hasAnswered() || UILoadGame::currentProcess < barEnd) {
    if (GameStateManager::CurrentState() == GameState::Idle || waited >= waitLimit) {
      isOnCourse = false;
      co_return;
    }
    if (showsTips) KeepTipShown();
    UILoadGame::Step();
    if (!hasAnswered()) waited += Time::Delta();
    co_await NextFrame();
  }
}

void LoadGameContent::Check(FileStatus status) {
  if (!isOnCourse || status == FileStatus::Success) return;
  isOnCourse = false;
  ShowError(status);
}

void LoadGameContent::ShowError(FileStatus status) {
  std::string message;
  if (status == FileStatus::TimeOut || status == FileStatus::NoInternet) {
    const char* reason = status == FileStatus::TimeOut ? "base_DownloadTimeOut"
                                                       : "base_PleaseCheckYourInternetConnection";
    message =
        LocalizedManager::Key("base_DownloadFirstTime") + "\n\n" + LocalizedManager::Key(reason);
  } else {
    message = LocalizedManager::Key("base_SomethingWrongs") + "\n ERROR #" + ToString(status);
  }
  ui::PopupMes::Show("Oops...!", message, "Ok", {}, "Cancel");
}

void LoadGameContent::PlayMusic(const data::StagePtr& stage, bool downloadToPlay, bool showToast) {
  LoadGameContent& loader = *instance;
  // A list that settles after its song was started must not change that song.
  if (loader.preparation.IsRunning() && loader.isOnCourse) return;
  loader.preview.Stop();
  if (showToast) UIToast::ShowLoading("Checking music...", previewToastTime);
  // Only its own loading toast: a message shown meanwhile, such as a gift or a refused purchase,
  // stays.
  const auto hideToast = [showToast](const AudioClipPtr&, FileStatus status) {
    if (showToast && status != FileStatus::Download &&
        *UIToast::toastType == ui::ToastType::Loading) {
      UIToast::Hide();
    }
  };
  loader.preview = loader.StartRoutine(MusicManager::Load(
      hideToast, stage->id, FirstOf(stage->Mp3Urls()), /*autoPlay=*/true, downloadToPlay));
}

std::string LoadGameContent::RandomTip() const {
  return tips.empty() ? "" : tips[Random::Range(0, static_cast<int>(tips.size()))];
}

void LoadGameContent::ShowTip() const {
  UIToast::ShowLoading(RandomTip(), tipTime, UIToast::IconTip());
}

void LoadGameContent::KeepTipShown() const {
  if (UIToast::Status() != ui::UIAnimStatus::IsShow) ShowTip();
}

}  // namespace nutmeg::screens

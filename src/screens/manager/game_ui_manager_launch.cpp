// The launch: from the splash to the menu, or straight into the first song.

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/debug/debug_mode.h"
#include "core/state/game_state_manager.h"
#include "data/catalogue/cloud_stages.h"
#include "data/catalogue/item_datas.h"
#include "data/files/file_extend.h"
#include "data/store/data_manager.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/io/web_request.h"
#include "music/players/sound_manager.h"
#include "screens/coins/coin_manager.h"
#include "screens/manager/game_ui_manager.h"
#include "screens/rewards/popup_reward.h"
#include "screens/songs/popup_stage.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_open_manager.h"
#include "services/analytics/firebase_helper.h"
#include "services/probes/att_helper.h"
#include "ui/colors/ui_background_color.h"
#include "ui/colors/ui_background_sprite.h"
#include "ui/controls/ui_vibrate.h"
#include "ui/panels/popup_mes.h"
#include "ui/root/ui_manager.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using core::DebugMode;
using core::GameStateManager;
using data::DataManager;
using services::AdsOpenManager;
using services::FirebaseHelper;
using services::FirebaseStatus;
using ui::UIManager;

// In seconds.
constexpr float splashAfterFirstSong = 1;
// Eight tests a second.
constexpr float openAdTestStep = 0.125f;

constexpr int backgroundStep = 3;

constexpr const char* updateTitle = "New version avaiable!";
constexpr const char* updateMessage =
    "We are trying to improve the game quality by updating it regularly.\nPlease update new "
    "version for the best experience!";

double SecondsSince(const DateTime& start) { return Time::LocalNow() - start; }

// Holds the launch, a frame at a time, until there is a profile. StoreVersions and
// FillRemoteDefaults use it without a test, so they must come later.
Routine WaitForProfile() {
  while (!DataManager::UserData()) {
    DebugMode::Log("Load game data...");
    co_await NextFrame();
  }
}

void PresentCurrentItems() {
  // Without a current stage the backgrounds take index 0.
  const int index = DataManager::CurrentStage() ? DataManager::CurrentStage()->index : 0;
  ui::UIBackgroundColor::Set(index);
  ui::UIBackgroundSprite::Set(index, backgroundStep);
  if (const auto themes = DataManager::ThemeDatas()) themes->SetChanged(themes->Current());
  if (const auto characters = DataManager::CharacterDatas()) {
    characters->SetChanged(characters->Current());
  }
  if (const auto balls = DataManager::BallDatas()) balls->SetChanged(balls->Current());
}

void StoreVersions() {
  const auto user = DataManager::UserData();
  // The install version is written only while it is still 0, the current one at each launch. A
  // player who installs 12 and updates to 15 has 12 and 15. OpenMenu later compares the current
  // one with the suggested version.
  if (user->VersionInstall() == 0) user->SetVersionInstall(UIManager::BundleVersion());
  user->SetVersionCurrent(UIManager::BundleVersion());
}

// The status is not looked at: a null document is what tells that nothing was loaded, and then the
// stages already there are just put in order.
void MergeRemoteStages(const std::shared_ptr<data::CloudStages>& document, data::FileStatus) {
  const auto stages = DataManager::StageDatas();
  if (!stages) return;
  if (document) {
    document->MergeInto(*stages);
  } else {
    stages->OderByIndex();
  }
}

// Has to follow TakeRemoteValues, which may replace the address. With an empty address there is
// nothing to fetch, and the stage list is not touched.
Routine DownloadRemoteStages() {
  const std::string url = DataManager::GameConfig()->gameStageUrl;
  if (url.empty()) co_return;
  // A remote value must not have the game read a file of the device.
  if (!engine::IsWebAddress(url)) {
    co_return Log::Error("Update CloudStage: the stage list's address is not http or https");
  }
  co_await data::FileExtend::DODownloadJson<data::CloudStages>(MergeRemoteStages, url);
}

// Given to the Firebase status check and to the fetch separately, so the two waits can add up.
constexpr float serviceTimeOut = 5;
constexpr int remoteCacheHours = 12;

// The defaults are the settings as they stand before the fetch, so this must run before Firebase
// is initialised. TakeRemoteValues reads the same keys, and a key added in one place needs its
// match in the other.
void FillRemoteDefaults() {
  const auto config = DataManager::GameConfig();
  FirebaseHelper::defaultRemoteConfig = std::map<std::string, services::RemoteDefault>{
      {"ABTesting", DataManager::UserData()->ABTesting()},
      {"playAtFirstTime", config->playAtFirstTime},
      {"timePlayToShowAds", config->timePlayToShowAds},
      {"timePlayReduceToShowAds", config->timePlayReduceToShowAds},
      {"suggestUpdateVersion", config->suggestUpdateVersion},
      {"gameStageUrl", config->gameStageUrl},
      {"gameLevelMin", config->gameLevelMin},
      {"gameLevelMax", config->gameLevelMax},
      {"notiLocalHappyTime", config->notiLocalHappyTime},
  };
}

/// The whole of `text` as an int, or nothing.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // The parse must use up the whole text: "12" gives 12, but "12a" stops at the letter and gives
  // nothing. An empty text, a leading space or plus sign, and a number too large for an int give
  // nothing either.
  if (text.empty() || error != std::errc() || end != last) return std::nullopt;
  return value;
}

/// A value that is missing or does not parse leaves the setting as it is.
void TakeRemote(const std::string& key, int& setting) {
  if (const auto value = WholeNumber(FirebaseHelper::RemoteGetValueString(key))) setting = *value;
}

void TakeRemote(const std::string& key, float& setting) {
  const float value = FirebaseHelper::RemoteGetValueFloat(key);
  // The marker for a missing number is cast to float so that both sides are compared at the same
  // precision.
  if (value != static_cast<float>(FirebaseHelper::missingNumber)) setting = value;
}

void TakeRemoteValues(FirebaseStatus status) {
  const auto user = DataManager::UserData();
  const auto config = DataManager::GameConfig();
  // Without a completed fetch, a profile and a configuration, no setting changes at all.
  if (status != FirebaseStatus::Completed || !user || !config) return;
  const std::string group = FirebaseHelper::RemoteGetValueString("ABTesting");
  if (!group.empty()) user->SetABTesting(group);
  TakeRemote("playAtFirstTime", config->playAtFirstTime);
  TakeRemote("timePlayToShowAds", config->timePlayToShowAds);
  TakeRemote("timePlayReduceToShowAds", config->timePlayReduceToShowAds);
  TakeRemote("suggestUpdateVersion", config->suggestUpdateVersion);
  config->gameStageUrl = FirebaseHelper::RemoteGetValueString("gameStageUrl");
  TakeRemote("gameLevelMin", config->gameLevelMin);
  TakeRemote("gameLevelMax", config->gameLevelMax);
  TakeRemote("notiLocalHappyTime", config->notiLocalHappyTime);
}

/// A gift's coins: a whole number above 0, or none.
int GiftCoins(const std::string& value) { return std::max(WholeNumber(value).value_or(0), 0); }

// Matches the lower-case schemes at the very start of the text, so a leading space or any other
// scheme is refused.
bool IsWebAddress(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

std::string OrElse(const std::string& text, const std::string& fallback) {
  return text.empty() ? fallback : text;
}

}  // namespace

// The order matters. The profile comes before the steps that read it, the defaults before Firebase
// starts, the remote values before the stage download that uses their address, and the stages
// before the song list built from them. The choice at the end also sees the fetched
// playAtFirstTime.
Routine GameUIManager::LoadGameData() {
  co_await services::ATTHelper::DoInit();
  co_await DataManager::DoLoad();
  co_await WaitForProfile();
  PresentCurrentItems();
  StoreVersions();
  FillRemoteDefaults();
  co_await FirebaseHelper::DoCheckStatus({}, /*initRemote=*/true, serviceTimeOut);
  co_await FirebaseHelper::DoFetchRemoteData(TakeRemoteValues, remoteCacheHours, serviceTimeOut);
  co_await DownloadRemoteStages();
  co_await BuildSongList();
  co_await WaitForOpenAd();
  AdsOpenManager::Cancel();
  services::AdsManager::Init();
  if (DataManager::IsFirstTime && DataManager::GameConfig()->playAtFirstTime == 1) {
    PlayFirstSong();
  } else {
    OpenMenu();
  }
}

// The time counts from OnCreate, so the loading already done is part of the limit. An ad on screen
// holds the launch beyond the limit, until it is gone.
Routine GameUIManager::WaitForOpenAd() {
  const int waitLimit = DataManager::GameConfig()->timeWaitToShowOpenAds;
  // Whole seconds at first; the tests after a wait use the time measured before it.
  double loadGameIn = static_cast<int>(SecondsSince(startLoadTime));
  // With a limit of 5 and 4.9 seconds gone, the first test sees 4 and waits, the second sees 4.9
  // and waits again, and the third sees about 5.03 and ends. With 5.9 gone, the first test sees 5
  // and there is no wait.
  while (loadGameIn < waitLimit || AdsOpenManager::IsShowing) {
    Log::Info(fmt::format("Wait Ads IsLoadding: {} IsShowingAd: {} {} {}",
                          *AdsOpenManager::IsLoading, *AdsOpenManager::IsShowing, loadGameIn,
                          waitLimit));
    loadGameIn = SecondsSince(startLoadTime);
    co_await Seconds(openAdTestStep);
  }
}

// The song starts loading under the splash, which goes a second later whatever the time scale.
// This route skips the menu, the update box and the push message.
void GameUIManager::PlayFirstSong() {
  GameStateManager::LoadGame();
  DelayedCall(*this, splashAfterFirstSong, [this] {
    if (splashScreen) splashScreen->Hide();
  }).Unscaled();
}

void GameUIManager::OpenMenu() {
  GameStateManager::LoadMain();
  // An equal version is new enough: with 15 suggested, 15 goes on to the push message and 14 gets
  // the update box. After that box the push message is not offered in this launch.
  if (DataManager::GameConfig()->suggestUpdateVersion <=
      DataManager::UserData()->VersionCurrent()) {
    CheckNotificationCloud([this] { CompleteLaunch(); });
  } else {
    ForeUpdate();
  }
}

void GameUIManager::CompleteLaunch() {
  if (splashScreen) splashScreen->Hide();
  // The state becomes Idle through the callback of Show. Until then AnswerBackKey does not offer
  // to quit.
  if (mainScreen) mainScreen->Show({}, [] { GameStateManager::Idle(); }, /*playback=*/true);
}

void GameUIManager::ForeUpdate() {
  // Tells AnswerUpdateBox that the box is open. It stays set when "Update" brings the box back,
  // and is cleared by "Later" or the back key.
  isAskingToUpdate = true;
  ui::PopupMes::Show(
      updateTitle, updateMessage, "Update",
      [this] {
        const std::string& store = *UIManager::shareUrl;
        if (!store.empty()) UIManager::OpenUrl(store);
        // The launch goes no further, but the box stays, so that a player who comes back without
        // updating, or whom no store could take, is not left on the splash for good.
        ForeUpdate();
      },
      "Later",
      [this] {
        // Cleared first, so that a later back key does not complete the launch a second time.
        isAskingToUpdate = false;
        CompleteLaunch();
      });
}

// Returns true when the key was used up here, which ends AnswerBackKey. The flag is read and
// cleared in one step, so the next press goes on to the ordinary popups and screens.
bool GameUIManager::AnswerUpdateBox() {
  // The back key closes the box as "Later" does: the player has not chosen to leave the game.
  if (!std::exchange(isAskingToUpdate, false)) return false;
  ui::PopupMes::Hide();
  CompleteLaunch();
  return true;
}

void GameUIManager::CheckNotificationCloud(const Action& onDone) {
  Log::Info("CheckNotificationCloud");
  const auto message = FirebaseHelper::firebaseMessage();
  if (!message) return CheckNotificationLocal(onDone);
  // At launch, onDone is what hides the splash and brings in the menu. A message that throws must
  // therefore still lead to it.
  try {
    OfferPushAction(*message, onDone);
  } catch (const std::exception& failure) {
    Log::Error(std::string("CheckNotificationCloud: ") + failure.what());
    Notify(onDone);
  }
}

void GameUIManager::OfferPushAction(const services::PushMessage& message, const Action& onDone) {
  const std::string title = message.notification ? message.notification->title : "";
  const std::string body = message.notification ? message.notification->body : "";
  // Gives a pointer into the message, or null for an absent key, so a key with an empty value
  // still counts as present.
  const auto value = [&](const std::string& key) -> const std::string* {
    const auto found = message.data.find(key);
    return found == message.data.end() ? nullptr : &found->second;
  };
  if (message.data.empty()) return CheckNotificationLocal(onDone);
  // The first key found wins: a message with both "coin" and "url" gives the gift and never offers
  // the link. A value of "50" gives 50 coins, "-5" or "abc" gives 0.
  if (const std::string* coins = value("coin")) {
    OfferGift(GiftCoins(*coins), title, body);
  } else if (const std::string* weapon = value("weapon")) {
    Log::Info("CheckNotificationCloud: weapon " + *weapon);
    Log::Error("CheckNotificationCloud: NOT IMPLEMENT");
  } else if (const std::string* offer = value("limitedOffer")) {
    Log::Info("CheckNotificationCloud: limitedOffer " + *offer);
    Log::Error("CheckNotificationCloud: NOT IMPLEMENT");
  } else if (const std::string* url = value("url")) {
    OfferLink(*url, title, body);
  } else {
    Log::Error("CheckNotificationCloud: NOT IMPLEMENT");
    // Returns here because CheckNotificationLocal calls onDone itself; falling through would call
    // it twice.
    return CheckNotificationLocal(onDone);
  }
  // The menu comes in at once, under the popup.
  Notify(onDone);
}

void GameUIManager::OfferGift(int coins, const std::string& title, const std::string& body) {
  ui::UIToast::ShowNotice("Someone send you a gift! Check it right now!");
  // The coins are added when the player claims, not when the popup opens. The amount is captured
  // by value because OfferGift has returned by then.
  const auto claim = [coins] {
    ui::UIVibrate::Vibrate();
    music::SoundManager::Play("sfx_unlock");
    CoinManager::Add(coins, PopupReward::RewardTransform());
  };
  PopupReward::Show(claim, {}, OrElse(title, "Thanks for playing"), OrElse(body, "Let's play!"), {},
                    /*autoClamp=*/false, /*autoHideOnClamp=*/true, /*canClamp=*/true,
                    /*canClampByAd=*/false);
}

void GameUIManager::OfferLink(const std::string& url, const std::string& title,
                              const std::string& body) {
  if (url.empty()) return;
  // Only a web page: the message comes from outside, and must not open anything else.
  if (!IsWebAddress(url)) return Log::Error("CheckNotificationCloud: not a web address " + url);
  // The page opens only on "Ok", from the lambda's own copy of the address. A message without a
  // title or body borrows the texts of the update box.
  ui::PopupMes::Show(
      OrElse(title, updateTitle), OrElse(body, updateMessage), "Ok",
      [url] { UIManager::OpenUrl(url); }, "Cancel");
}

// The end of the line for a launch without a usable push message: it goes straight on to onDone.
void GameUIManager::CheckNotificationLocal(const Action& onDone) {
  Log::Info("CheckNotificationLocal");
  Notify(onDone);
}

}  // namespace nutmeg::screens

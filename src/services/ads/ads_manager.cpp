/*
 * Decides whether a requested ad may be shown, picks the network that serves it and records what
 * happens to it. `Request` answers refusals at once and gives everything else to `HandOver`, which
 * passes the callback on to the Iron or Max helper. Steps come back through `SetStatus`, which
 * updates the shared status, the count of successes and the ad clock; the clock and count then
 * decide when the next interstitial is due. Banner areas are laid out separately, from the
 * player's ad-free state and the banner's height.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>
#include <cmath>

#include "core/debug/debug_mode.h"
#include "core/state/game_state_manager.h"
#include "data/store/data_manager.h"
#include "engine/app/device.h"
#include "engine/app/time.h"
#include "engine/base/text.h"
#include "engine/ui/controls.h"
#include "services/ads/ads_banner_area.h"
#include "services/ads/iron_helper.h"
#include "services/ads/max_helper.h"
#include "services/analytics/firebase_helper.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::services {
namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

bool IsInEditor() { return Device::Info().platform == Platform::Editor; }

std::string Name(AdType type) { return std::string(NameOf(type)); }
std::string Name(AdEvent event) { return std::string(NameOf(event)); }

}  // namespace

// The static calls depend on `instance`. Until it is set, requests are answered with
// `NotAvailable`, reported steps are dropped and `Init` only logs an error.
void AdsManager::OnCreate() {
  instance = this;
  core::GameStateManager::OnStateChanged.Add(*this, &AdsManager::OnGameStateChanged);
}

void AdsManager::OnFirstFrame() {
  if (interstitialButton) interstitialButton->onClick.Add(*this, &AdsManager::TestInterstitial);
  if (videoRewarded) videoRewarded->onClick.Add(*this, &AdsManager::TestVideoReward);
  if (removeAdsToggle) removeAdsToggle->onValueChanged.Add(*this, &AdsManager::OnRemoveAdsChanged);
}

void AdsManager::OnApplicationPause(bool paused) { IronHelper::OnApplicationPauseOfSdk(paused); }

bool AdsManager::IsConnected() { return Device::Network() != Reachability::NotReachable; }

bool AdsManager::IsDebugMode() { return core::DebugMode::isDebugMode; }

DateTime AdsManager::LastTimeShowAd() {
  // Bound by reference so that the first read stores the start time and later reads measure from
  // the same moment. The start lies `adClockHeadStart` seconds in the past: with a head start of
  // 30, a wait of 100 seconds would be over after 70.
  std::optional<DateTime>& clock = lastTimeShowAd;
  if (!clock) clock = Time::LocalNow().AddSeconds(-adClockHeadStart);
  return *clock;
}

// Without user data this says that ads are allowed. `IsTimeToShowAds` refuses that case itself,
// but a rewarded request goes ahead. The toggle adds to the player's own flags and cannot cancel
// them.
bool AdsManager::IsNotShowAds() {
  const auto user = data::DataManager::UserData();
  if (!user) return false;
  if (user->isVIP || user->isRemovedAds) return true;
  return instance && instance->removeAdsToggle && instance->removeAdsToggle->IsOn();
}

bool AdsManager::IsTimeToShowAds() {
  const auto user = data::DataManager::UserData();
  const auto config = data::DataManager::GameConfig();
  if (!user || !config) return false;
  if (IsNotShowAds()) {
    Log::Info("isVIP: " + Flag(user->isVIP) + " isRemovedAds: " + Flag(user->isRemovedAds));
    return false;
  }
  // Successes count up to two. With a base of 60, a step of 30 and five successes the wait is 60 +
  // 30 * 2 = 120 seconds; a negative step would shorten it instead.
  const int shown = std::min(*totalSuccess, 2);
  const int needed = config->timePlayToShowAds + config->timePlayReduceToShowAds * shown;
  const auto seconds = static_cast<float>(Time::LocalNow() - LastTimeShowAd());
  core::DebugMode::Log("totalTimePlay: " + FormatNumber(seconds, "#0.0") + " timePlayToShowAds: " +
                       std::to_string(needed) + " showSuscess: " + std::to_string(shown));
  // A completed game waives the wait, but not the checks above for missing data and ad-free
  // players.
  if (core::GameStateManager::CurrentState() == core::GameState::Complete) return true;
  // Whole seconds are compared: 119.9 counts as 119 and does not yet satisfy a wait of 120.
  return static_cast<float>(needed) <= std::floor(seconds);
}

std::vector<AdMobile> AdsManager::AdsNetwork() {
  return instance ? instance->adsNetWork : std::vector<AdMobile>{};
}

// Reading can change the stored choice: a default that is not in the list is replaced by the first
// entry. An empty list, as before the instance exists, gives `ADMOD`, for which `HandOver` answers
// `NotAvailable`.
AdMobile AdsManager::DefaultNetwork() {
  const std::vector<AdMobile> list = AdsNetwork();
  if (std::ranges::find(list, *defaultNetwork) != list.end()) return defaultNetwork;
  defaultNetwork = list.empty() ? AdMobile::ADMOD : list.front();
  return defaultNetwork;
}

// A network outside the list is ignored without a message, so calling this before the instance
// exists has no effect.
void AdsManager::SetDefaultNetwork(AdMobile network) {
  const std::vector<AdMobile> list = AdsNetwork();
  if (std::ranges::find(list, network) != list.end()) defaultNetwork = network;
}

void AdsManager::ShowInterstitial(AdResult onSuccess, const std::string& placementName,
                                  const std::string& itemData) {
  Request(Format::Interstitial, std::move(onSuccess), placementName, itemData);
}

void AdsManager::ShowVideoReward(AdResult onSuccess, const std::string& placementName,
                                 const std::string& itemData) {
  Request(Format::Rewarded, std::move(onSuccess), placementName, itemData);
}

void AdsManager::Request(Format format, AdResult onSuccess, const std::string& placementName,
                         const std::string& itemData) {
  // Every path below answers at most once: a helper that takes the request answers it itself.
  const auto answer = [&](AdEvent result) {
    // The callback is taken out before it is called. If it throws, the handler at the end tries to
    // answer `Fail`, finds nothing left and does not call it a second time.
    if (onSuccess) std::exchange(onSuccess, nullptr)(result, placementName, itemData);
  };
  bool handedOver = false;
  try {
    if (!instance) {
      Log::Error("[AdsManager] NULL");
      answer(AdEvent::NotAvailable);
      return;
    }
    const bool inter = format == Format::Interstitial;
    if (inter) {
      if (!IsConnected()) {
        SetStatus(AdType::Interstitial, AdEvent::NotInternet, placementName, itemData);
        answer(AdEvent::NotInternet);
        return;
      }
      core::DebugMode::Log("<color=#ff9900>Inter IsReady Iron " + Flag(IronHelper::InterIsReady) +
                           " Max " + Flag(MaxHelper::InterIsReady) + "</color>");
      // This refusal reaches the caller only. Unlike the missing connection above, it is not
      // reported through `SetStatus`.
      if (!IsTimeToShowAds()) {
        answer(AdEvent::NotTimeToShow);
        return;
      }
      // Checked last, so requests in the editor still meet the connection and timing rules before
      // they succeed without an ad.
      if (IsInEditor()) {
        answer(AdEvent::Success);
        return;
      }
    } else {
      core::DebugMode::Log("<color=#ff9900>Reward IsReady Iron " + Flag(IronHelper::RewardIsReady) +
                           " Max " + Flag(MaxHelper::RewardIsReady) + "</color>");
      // Ad-free players get the reward without a video. `SetStatus` is not called on this path, so
      // no success is counted and the ad clock stays where it is. Neither the connection nor the
      // clock is checked for rewarded videos here.
      if (IsInEditor() || IsNotShowAds()) {
        answer(AdEvent::Success);
        return;
      }
    }
    ShowNoticeOnLoading();
    // The substitute name goes only to the helpers; the refusals above answer with the name as it
    // was given.
    const std::string placement = placementName.empty() ? "Default" : placementName;
    // Set before the call because the callback leaves this method with it. An exception from here
    // on is logged but not answered, since the helper may already have stored or called the
    // callback.
    handedOver = true;
    HandOver(format, std::exchange(onSuccess, nullptr), placement, itemData);
  } catch (...) {
    Log::CurrentException("[AdsManager] Show");
    if (!handedOver) answer(AdEvent::Fail);
  }
}

bool AdsManager::IsReady(AdMobile network, Format format) {
  const bool inter = format == Format::Interstitial;
  switch (network) {
    case AdMobile::IRON:
      return inter ? IronHelper::InterIsReady : IronHelper::RewardIsReady;
    case AdMobile::MAX:
      return inter ? MaxHelper::InterIsReady : MaxHelper::RewardIsReady;
    case AdMobile::ADMOD:
      return false;
  }
  return false;
}

// The two defaults differ when neither network is ready. Iron gets the request anyway and has to
// answer it, while with Max as the default the caller is told `NotAvailable` right here. A ready
// network that is not in the list is never used as the fallback.
void AdsManager::HandOver(Format format, AdResult onSuccess, const std::string& placement,
                          const std::string& itemData) {
  const bool inter = format == Format::Interstitial;
  // Moves the callback away, so it may run only once for a request.
  const auto serve = [&](AdMobile network) {
    if (network == AdMobile::IRON) {
      inter ? IronHelper::ShowInterstitial(std::move(onSuccess), placement, itemData)
            : IronHelper::ShowRewarded(std::move(onSuccess), placement, itemData);
    } else {
      inter ? MaxHelper::ShowInterstitial(std::move(onSuccess), placement, itemData)
            : MaxHelper::ShowRewarded(std::move(onSuccess), placement, itemData);
    }
  };
  const auto fallBack = [&](AdMobile from, AdMobile to) {
    const std::vector<AdMobile> list = AdsNetwork();
    // Leaves before `serve`, so after a false result the callback is still held here and can be
    // served or answered by the switch below.
    if (std::ranges::find(list, to) == list.end() || !IsReady(to, format)) return false;
    const std::string fromName = from == AdMobile::IRON ? "iron" : "max";
    const std::string toName = to == AdMobile::IRON ? "iron" : "max";
    core::DebugMode::Log("<color=#ff9900>[AdsManager] " + std::string(NameOf(from)) + " --> " +
                         std::string(NameOf(to)) + "</color>");
    // When Max stands in for Iron on a rewarded video, the event is "ad_VideoReward_iron_max".
    const std::string type = inter ? "Interstitial" : "VideoReward";
    FirebaseHelper::LogEvent(
        "ad_" + type + "_" + fromName + "_" + toName,
        FirebaseHelper::EventDictionary{{"placement", placement}, {"item", itemData}});
    serve(to);
    return true;
  };
  switch (DefaultNetwork()) {
    case AdMobile::IRON:
      if (IsReady(AdMobile::IRON, format) || !fallBack(AdMobile::IRON, AdMobile::MAX)) {
        serve(AdMobile::IRON);
      }
      return;
    case AdMobile::MAX:
      if (IsReady(AdMobile::MAX, format)) {
        serve(AdMobile::MAX);
      } else if (!fallBack(AdMobile::MAX, AdMobile::IRON) && onSuccess) {
        onSuccess(AdEvent::NotAvailable, placement, itemData);
      }
      return;
    case AdMobile::ADMOD:
      if (onSuccess) onSuccess(AdEvent::NotAvailable, placement, itemData);
      return;
  }
}

// Results without a case, such as `NotTimeToShow`, show nothing. The texts speak of a video, so
// they suit rewarded requests.
void AdsManager::ShowNotice(AdEvent onSuccess) {
  try {
    switch (onSuccess) {
      case AdEvent::Success:
        ui::UIToast::ShowUnlock("Thanks for watching video...!");
        break;
      case AdEvent::NotInternet:
        ui::UIToast::ShowError("Please check your internet connection...!");
        break;
      case AdEvent::NotAvailable:
        ui::UIToast::ShowError("Video not ready, please try again...!");
        break;
      case AdEvent::Fail:
        ui::UIToast::ShowError("Something wrong, please try again...!");
        break;
      default:
        break;
    }
  } catch (...) {
    Log::CurrentException("[AdsManager] ShowNotice");
  }
}

// A toast that throws is logged here, so the request that asked for it still goes on to its
// helper.
void AdsManager::ShowNoticeOnLoading() {
  try {
    ui::UIToast::ShowLoading("Time to show ads... please wait!", loadingToastSeconds);
  } catch (...) {
    Log::CurrentException("[AdsManager] ShowNoticeOnLoading");
  }
}

// Without an instance, user data or a current stage the step is dropped whole: not stored, counted
// or logged. The caller's answer does not depend on this, because it travels through the callback.
void AdsManager::SetStatus(AdType adType, AdEvent adEvent, const std::string& placementName,
                           const std::string& item) {
  if (!instance) return;
  const auto user = data::DataManager::UserData();
  if (!user || !data::DataManager::CurrentStage()) return;
  try {
    status = adEvent;
    currentType = adType;
    currentEvent = adEvent;
    currentPlacement = placementName;
    currentItem = item;
    // `Success` sets the clock as well, in `ReportSuccess`. Whichever of the two steps comes later
    // is the one the next wait is measured from.
    if (adEvent == AdEvent::Close) lastTimeShowAd = Time::LocalNow();
    if (adEvent == AdEvent::Success) ReportSuccess(adType, placementName, item);
    // The loading toast announced an ad that is not coming, so it is taken down now.
    if (adEvent == AdEvent::NotAvailable && adType == AdType::Interstitial) ui::UIToast::Hide(true);
    // The loading toast's time stood still while the video held the time scale at 0; left alone,
    // its blocker would keep the player's taps off the game for as long again.
    if (adEvent == AdEvent::Close && adType == AdType::VideoReward &&
        *ui::UIToast::toastType == ui::ToastType::Loading) {
      ui::UIToast::Hide(true);
    }
    // Listeners run after the status fields, the count and the clock are updated, so they can read
    // the new values. The analytics event follows them, and an exception from a listener skips it.
    if (*OnStateChanged)
      (*OnStateChanged)(currentType, currentEvent, currentPlacement, currentItem);
    FirebaseHelper::LogEvent(
        Name(adType) + "_" + Name(adEvent),
        FirebaseHelper::EventDictionary{{"placement", placementName},
                                        {"item", *currentItem},
                                        {"level", user->totalWin.value_or("")}});
    Log::Info(Name(adType) + " " + Name(adEvent) + " " + placementName + " " + item);
  } catch (...) {
    Log::CurrentException("[AdsManager] SetStatus");
  }
}

// Relies on `SetStatus` having checked the user data. The session count raised here feeds the
// waits in `IsTimeToShowAds` and `OnGameStateChanged`, while the totals per type are kept with the
// user.
void AdsManager::ReportSuccess(AdType adType, const std::string& placementName,
                               const std::string& item) {
  const auto user = data::DataManager::UserData();
  totalSuccess = totalSuccess + 1;
  lastTimeShowAd = Time::LocalNow();
  if (adType == AdType::Interstitial) {
    user->SetTotalAdInterstitial(user->TotalAdInterstitial() + 1);
    FirebaseHelper::SetUser("ad_interstitial", user->TotalAdInterstitial());
    // Only interstitials drop the toast on success; for rewarded videos `SetStatus` does so on
    // close.
    ui::UIToast::Hide(true);
  } else if (adType == AdType::VideoReward) {
    user->SetTotalAdRewarded(user->TotalAdRewarded() + 1);
    FirebaseHelper::SetUser("ad_rewarded", user->TotalAdRewarded());
  }
  // Summed after the increment above, so this ad is included: 4 interstitials and 7 videos give
  // 11.
  const std::int64_t total = user->TotalAdInterstitial() + user->TotalAdRewarded();
  FirebaseHelper::SetUser("ad_total", total);
  FirebaseHelper::LogEvent("ad_success", FirebaseHelper::EventDictionary{
                                             {"in_session", *totalSuccess},
                                             {"ad_interstitial", user->TotalAdInterstitial()},
                                             {"ad_rewarded", user->TotalAdRewarded()},
                                             {"level", user->totalWin.value_or("")},
                                             {"ab_testing", user->ABTesting()},
                                             {"placement", placementName},
                                             {"item", item},
                                             {"total", total}});
}

void AdsManager::Init() {
  if (!instance) {
    Log::Error("[AdsManager] NULL");
    return;
  }
  const bool multi = supportNetwork == AdSupport::MULTI;
  for (const AdMobile network : instance->adsNetWork) {
    const bool supported = network == AdMobile::IRON || network == AdMobile::MAX;
    // In single mode a listed network that is not the default also ends here, with the same log
    // line as one that has no helper.
    if (!supported || (!multi && network != DefaultNetwork())) {
      core::DebugMode::LogError("[AdsManager] Init " + std::string(NameOf(network)) +
                                " NOT SUPPORT");
      continue;
    }
    InitNetwork(network, multi);
  }
  // The banner comes from the default network alone. It follows the loop, which has by then
  // started that network, because a default of Iron or Max is always taken from the list.
  const AdMobile banner = DefaultNetwork();
  if (banner == AdMobile::IRON || banner == AdMobile::MAX) {
    core::DebugMode::Log("[AdsManager] Init Banner " + std::string(NameOf(banner)));
    banner == AdMobile::IRON ? IronHelper::InitBanner() : MaxHelper::InitBanner();
  }
}

void AdsManager::InitNetwork(AdMobile network, bool logLine) {
  if (logLine) core::DebugMode::Log("[AdsManager] Init " + std::string(NameOf(network)));
  network == AdMobile::IRON ? IronHelper::Init(IsDebugMode()) : MaxHelper::Init(IsDebugMode());
}

void AdsManager::DestroyBanner() {
  if (DefaultNetwork() == AdMobile::IRON) IronHelper::DestroyBaner();
}

void AdsManager::SetArea() {
  if (instance) instance->UpdateArea();
}

void AdsManager::UpdateArea() {
  const bool noAds = IsNotShowAds();
  if (parentTransform) {
    const float height = parentTransform->Size().y;
    // With a bar of 160 on a parent 2000 high the share is 0.08. A parent without height gives 0,
    // which avoids the division and leaves the areas unmoved.
    const float anchor = height > 0 ? bannerHeight / height : 0;
    // Walks a copy, so an area that is added or removed during the layout cannot invalidate the
    // loop.
    for (const Ref<AdsBannerArea>& area :
         std::vector(AdsBannerAreaList.begin(), AdsBannerAreaList.end())) {
      // `NONE` puts both anchors back to the saved ones, so ad-free players regain the banner's
      // space.
      if (area) area->SetArea(anchor, noAds ? BannerPos::NONE : bannerPos);
    }
  }
  if (noAds) DestroyBanner();
}

void AdsManager::OnGameStateChanged(core::GameState /*current*/, core::GameState last) {
  using enum core::GameState;
  if (last != InShop && last != UpgradeRoom) return;
  const double waited = Time::LocalNow() - LastTimeShowAd();
  // After two successes more than 180 seconds must have passed. The count is not capped here as it
  // is in `IsTimeToShowAds`, and the request still has to pass that check too.
  if (waited <= 60.0 + 60.0 * totalSuccess) return;
  const std::string name(core::NameOf(last));
  ShowInterstitial([](AdEvent result, const std::string&,
                      const std::string&) { Log::Info(std::string(NameOf(result))); },
                   name, name);
}

void AdsManager::TestInterstitial() {
  // A default `DateTime` is still a value, so `LastTimeShowAd` measures from it instead of
  // starting again with the head start. Ad-free players are refused all the same.
  lastTimeShowAd = DateTime{};
  ShowInterstitial(
      [](AdEvent result, const std::string&, const std::string&) {
        Log::Info("Test Interstitial: " + std::string(NameOf(result)));
      },
      "TestInterstitialName", "default");
}

void AdsManager::TestVideoReward() {
  // Rewarded requests do not read this clock; the reset affects the next interstitial.
  lastTimeShowAd = DateTime{};
  ShowVideoReward(
      [](AdEvent result, const std::string&, const std::string&) {
        Log::Info("Test VideoReward: " + std::string(NameOf(result)));
      },
      "TestVideoRewardName", "");
}

void AdsManager::OnRemoveAdsChanged(bool on) {
  ui::UIToast::ShowNotice("Not show ads is " + Flag(on));
  // `IsNotShowAds` reads the toggle, so the areas follow the switch at once. The player's stored
  // flags are not changed.
  UpdateArea();
}

}  // namespace nutmeg::services

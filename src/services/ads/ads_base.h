/*
 * Turns the events of an ad network into ready flags, status reports and answers to the caller. A
 * request enters through `RewardShow` or `InterShow`, which store its callback, placement and item
 * and pause the game. The handlers run later and report under those stored names. Success and
 * failure answer through `Deliver`, while closing resumes the game and loads the next ad.
 */
#pragma once

#include <optional>
#include <string>

#include "core/debug/debug_mode.h"
#include "engine/app/dispatcher.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "services/ads/ad_mediation.h"
#include "services/ads/ad_pause.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_helper.h"

namespace nutmeg::services {

/// The base of the ad-network helpers: the request state of interstitials and rewarded videos, and
/// the handlers that are alike for every network. They report each step to `AdsManager`, pause the
/// game around an ad, retry failed loads and deliver the one result of a request. `T` is the helper
/// itself, so each helper has its own class-wide state.
template <class T>
class AdsBase : public Component {
 public:
  /// Game seconds between load retries.
  static constexpr float retryDelay = 15;

  // Limits the retries after failed loads. With 3 and a counter that starts at 0, three failures
  // each schedule a retry and raise the counter to 3; a fourth schedules nothing unless the
  // counter was reset in between.
  int interCountMax = 3;
  std::string interPlacemenetName = "DefaultInterstitial";
  AdResult onInterShowSuccess;
  int rewardCountMax = 3;
  std::string rewardPlacementName = "DefaultRewardedVideo";
  AdResult onRewardShowSuccess;
  // Goes to `Show` on a request, to `Success` when the reward is earned and to `Load` on close.
  // The failure handlers here leave it as it was.
  AdEvent rewardEvent = AdEvent::NotAvailable;

  static inline ClassWide<std::string> TAG{"[ADS] "};
  static inline ClassWide<std::string> interItem{"Default"};
  static inline ClassWide<bool> InterIsReady{false};
  static inline ClassWide<int> InterCountTry{0};
  static inline ClassWide<bool> isInitInter{false};
  static inline ClassWide<std::string> rewardItem{"Default"};
  static inline ClassWide<bool> RewardIsReady{false};
  static inline ClassWide<int> RewardCountTry{0};
  static inline ClassWide<bool> isInitReward{false};

  virtual void RewardInit() = 0;
  virtual void RewardLoad() = 0;
  virtual void RewardOnReady(bool avaiable) = 0;

  // The caller is answered before the retry limit is checked, so it hears of the failure even when
  // no retries are left. A load that fails with no request waiting finds no callback, and is only
  // reported and retried.
  virtual void RewardOnLoadFailed(const std::optional<AdError>& error) {
    ReportReward(AdEvent::Fail);
    RewardIsReady = false;
    Resume();
    Deliver(onRewardShowSuccess, AdEvent::Fail, rewardPlacementName, rewardItem);
    if (RewardCountTry >= rewardCountMax) return;
    if (error) {
      LogFailure("ad_VideoReward_load_failed", *error);
      core::DebugMode::Log(*TAG + "RewardOnLoadFailed Error: " + error->ToString() +
                           " re-trying in 15 seconds " + std::to_string(*RewardCountTry) + "/" +
                           std::to_string(rewardCountMax));
    }
    RewardCountTry = RewardCountTry + 1;
    // The delay runs in game time, so it makes no progress while an ad holds the time scale at 0.
    DelayedCall(*this, retryDelay, [this] { RewardLoad(); });
  }

  // Loads again at once, without the delay or the retry counter. If that load fails too,
  // `RewardOnLoadFailed` takes over with its limit.
  virtual void RewardOnShowFailed(const std::optional<AdError>& error) {
    ReportReward(AdEvent::Fail);
    RewardIsReady = false;
    Resume();
    Deliver(onRewardShowSuccess, AdEvent::Fail, rewardPlacementName, rewardItem);
    // The event keeps the load-failure name under which it has always been counted.
    if (error) LogFailure("ad_VideoReward_load_failed", *error);
    RewardLoad();
  }

  virtual void RewardOnClick(const std::string& /*placement*/) { ReportReward(AdEvent::Click); }

  // Does not call `Deliver`, so a close that comes before the posted reward leaves the callback in
  // place for it.
  virtual void RewardOnClose() {
    ReportReward(AdEvent::Close);
    Resume();
    rewardEvent = AdEvent::Load;
    RewardLoad();
  }

  virtual void RewardOnShowSuscess(const std::optional<std::string>& placement) {
    if (placement) Log::Info("ADS RewardOnShowSuscess: " + *placement);
    rewardEvent = AdEvent::Success;
    ReportReward(AdEvent::Success);
    // With the initial tag "[ADS] " this gives "ad_success_[ADS]_VideoReward"; the trimming keeps
    // the tag's blank out of the name.
    FirebaseHelper::LogEvent("ad_success_" + Trimmed() + "_VideoReward");
    // The reward reaches the caller on the main thread, whenever the close comes.
    Dispatcher::Post(*this, [this] {
      // Callback, placement and item are read when the posted call runs, not when the network
      // raised its event.
      Deliver(onRewardShowSuccess, AdEvent::Success, rewardPlacementName, rewardItem);
    });
  }

  virtual void InterInit() = 0;
  virtual void InterLoad() = 0;
  virtual void InterOnReady() = 0;

  virtual void InterOnLoadFailed(const std::optional<AdError>& error) {
    ReportInter(AdEvent::Fail);
    InterIsReady = false;
    Resume();
    Deliver(onInterShowSuccess, AdEvent::Fail, interPlacemenetName, interItem);
    if (InterCountTry >= interCountMax) return;
    if (error) {
      LogFailure("ad_Interstitial_load_failed", *error);
      core::DebugMode::Log(*TAG + "InterOnLoadFailed Error: " + error->ToString() +
                           " re-trying in 15 seconds " + std::to_string(*InterCountTry) + "/" +
                           std::to_string(interCountMax));
    }
    InterCountTry = InterCountTry + 1;
    DelayedCall(*this, retryDelay, [this] { InterLoad(); });
  }

  // The caller is answered before `Resume`, so its callback still runs under the ad's pause. The
  // rewarded handler does these two steps the other way round.
  virtual void InterOnShowFailed(const std::optional<AdError>& error) {
    ReportInter(AdEvent::Fail);
    InterIsReady = false;
    Deliver(onInterShowSuccess, AdEvent::Fail, interPlacemenetName, interItem);
    if (error) LogFailure("ad_Interstitial_show_failed", *error);
    Resume();
    InterLoad();
  }

  // Answers within this call instead of posting to the dispatcher. The game stays paused
  // afterwards, because `InterOnClose` is what resumes it.
  virtual void InterOnShowSuscess() {
    ReportInter(AdEvent::Success);
    FirebaseHelper::LogEvent("ad_success_" + Trimmed() + "_Interstitial");
    Deliver(onInterShowSuccess, AdEvent::Success, interPlacemenetName, interItem);
  }

  virtual void InterOnClick() { ReportInter(AdEvent::Click); }

  virtual void InterOnClose() {
    ReportInter(AdEvent::Close);
    InterLoad();
    Resume();
  }

  // Records the request and pauses, but does not itself put the video on screen. The fields are
  // filled before anything can fail, since the handlers report and answer with them.
  void RewardShow(AdResult status, const std::string& placementName, const std::string& itemData) {
    rewardEvent = AdEvent::Show;
    InterCountTry = 0;
    rewardPlacementName = placementName;
    rewardItem = itemData;
    onRewardShowSuccess = std::move(status);
    AdsManager::SetStatus(AdType::VideoReward, AdEvent::Show, rewardPlacementName, itemData);
    PauseApp(true);
  }

  void InterShow(AdResult status, const std::string& placementName, const std::string& itemData) {
    interPlacemenetName = placementName;
    onInterShowSuccess = std::move(status);
    interItem = itemData;
    // Reported before the pause, so the listeners of `AdsManager` hear of the step before this
    // request stops the clock.
    AdsManager::SetStatus(AdType::Interstitial, AdEvent::Show, interPlacemenetName, interItem);
    PauseApp(true);
  }

  static void PauseApp(bool pause) {
    if (pause) {
      AdPause::Pause();
    } else {
      AdPause::Resume();
    }
  }

 protected:
  /// Calls the pending callback once, and drops it.
  static void Deliver(AdResult& pending, AdEvent result, const std::string& placement,
                      const std::string& item) {
    if (!pending) return;
    // The field is emptied before the call, so a callback that requests another ad can store a new
    // one there without losing it. A second event for the same request then finds nothing to call.
    // The explicit null is needed because a moved-from `std::function` may still hold something.
    const AdResult callback = std::move(pending);
    pending = nullptr;
    callback(result, placement, item);
  }

  /// The tag without its surrounding blanks.
  static std::string Trimmed() { return Trim(*TAG); }

 private:
  void ReportReward(AdEvent event) {
    AdsManager::SetStatus(AdType::VideoReward, event, rewardPlacementName, rewardItem);
  }
  void ReportInter(AdEvent event) {
    AdsManager::SetStatus(AdType::Interstitial, event, interPlacemenetName, interItem);
  }
  static void Resume() { PauseApp(false); }
  static void LogFailure(const std::string& eventName, const AdError& error) {
    FirebaseHelper::LogEvent(
        eventName, FirebaseHelper::EventDictionary{{"errorCode", error.code},
                                                   {"errorDescription", error.description},
                                                   {"error", error.ToString()}});
  }
};

}  // namespace nutmeg::services

/*
 * Connects the ad-mediation service to the shared request handling of `AdsBase`. `Init` starts the
 * service and sets up the two full-screen formats a little later; a request that comes sooner sets
 * up its own format first. A show request asks the service for readiness, then either hands the
 * callback over and shows the ad, or answers `NotAvailable` and loads again. The service's events
 * come back through the listeners that the set-up methods add, and steps are reported to
 * `AdsManager`.
 */
#include "services/ads/iron_helper.h"

#include "engine/app/device.h"

namespace nutmeg::services {

void IronHelper::OnCreate() {
  instance = this;
  TAG = "IRON ";
  const Platform platform = Device::Info().platform;
  // On any platform but these two the key keeps its initial text, `UnSupport`, and `Init` passes
  // that on.
  if (platform == Platform::Android) AppKeyId = appIdANDROID;
  if (platform == Platform::IOS) AppKeyId = appIdIPHONE;
}

void IronHelper::Init(bool isDebug) {
  if (!instance) {
    Log::Error(*TAG + "instance NULL");
    return;
  }
  IronHelper& helper = *instance;
  try {
    AdMediation* sdk = helper.sdk.get();
    // The throw ends in the handler below, so nothing is set up or scheduled; `Init` only logs the
    // error and its caller is not told.
    if (!sdk) throw std::runtime_error("no ad-mediation service");
    if (isDebug) {
      sdk->ValidateIntegration();
      sdk->SetAdaptersDebug(true);
    }
    sdk->SetNetworkStateTracking(true);
    // `std::exchange` sets the flag and returns its old value, so a second `Init` adds no second
    // listener and each impression is logged once.
    if (!std::exchange(helper.subscribedImpressions, true)) {
      sdk->onImpressionSuccess.Add(
          helper, [](const std::string& data) { Log::Info(*TAG + "ImpressionSuccess: " + data); });
    }
    sdk->Init(AppKeyId);
    Log::Info(*TAG + "Init: " + " - deviceUniqueIdentifier: " + Device::Info().uniqueId +
              " AdvertiserId: " + sdk->AdvertiserId());
    // Rewarded video is set up after 1 second and interstitials after 2. The delays are unscaled,
    // so a game whose time scale is zero does not hold them up. If a request has already set up
    // the format, this runs the set-up again, which then only repeats the load step.
    DelayedCall(helper, rewardSetUpDelay, [&helper] { helper.RewardInit(); }).Unscaled();
    DelayedCall(helper, interSetUpDelay, [&helper] { helper.InterInit(); }).Unscaled();
    // Loading and displaying a banner are separate steps: `InitBanner` only loads, and this
    // listener displays what has loaded. `Init` therefore has to run before `InitBanner`, or the
    // loaded banner stays hidden.
    if (AdsManager::UseBanner() && !helper.subscribedBanner) {
      helper.subscribedBanner = true;
      sdk->onBannerLoaded.Add(helper, [sdk] { sdk->DisplayBanner(); });
      sdk->onBannerLoadFailed.Add(helper, &IronHelper::OnBannerAdLoadFailedEvent);
    }
    Log::Info(*TAG + "Init DONE");
  } catch (const std::exception& error) {
    Log::Error(*TAG + "Init: " + error.what());
  }
}

void IronHelper::RewardInit() {
  // A format is set up by `Init` and again by a request that came first; its events are
  // subscribed only once, or every ad would be counted twice.
  if (sdk && !subscribedReward) {
    subscribedReward = true;
    sdk->onRewardedAvailabilityChanged.Add(*this, &IronHelper::RewardOnReady);
    sdk->onRewarded.Add(*this,
                        [this](const std::string& placement) { RewardOnShowSuscess(placement); });
    sdk->onRewardedShowFailed.Add(*this,
                                  [this](const AdError& error) { RewardOnShowFailed(error); });
    sdk->onRewardedClicked.Add(*this, &IronHelper::RewardOnClick);
    sdk->onRewardedClosed.Add(*this, &IronHelper::RewardOnClose);
  }
  Log::Info(*TAG + "RewardInit");
  RewardLoad();
  isInitReward = true;
}

void IronHelper::InterInit() {
  if (sdk && !subscribedInter) {
    subscribedInter = true;
    sdk->onInterstitialReady.Add(*this, &IronHelper::InterOnReady);
    sdk->onInterstitialLoadFailed.Add(*this,
                                      [this](const AdError& error) { InterOnLoadFailed(error); });
    sdk->onInterstitialShowSucceeded.Add(*this, &IronHelper::InterOnShowSuscess);
    sdk->onInterstitialShowFailed.Add(*this,
                                      [this](const AdError& error) { InterOnShowFailed(error); });
    sdk->onInterstitialClicked.Add(*this, &IronHelper::InterOnClick);
    sdk->onInterstitialClosed.Add(*this, &IronHelper::InterOnClose);
  }
  Log::Info(*TAG + "InterInit");
  InterLoad();
  isInitInter = true;
}

// No load call goes to the service here: the method reports `Load` and reads the current
// availability. Later changes arrive through `RewardOnReady`.
void IronHelper::RewardLoad() {
  if (RewardIsReady) return;
  AdsManager::SetStatus(AdType::VideoReward, AdEvent::Load, rewardPlacementName, rewardItem);
  RewardIsReady = sdk && sdk->IsRewardedVideoAvailable();
}

void IronHelper::InterLoad() {
  // The service is asked directly instead of trusting `InterIsReady`, so an ad that is already
  // waiting causes neither a second load nor a second `Load` report.
  if (sdk && sdk->IsInterstitialReady()) return;
  AdsManager::SetStatus(AdType::Interstitial, AdEvent::Load, interPlacemenetName, interItem);
  if (sdk) sdk->LoadInterstitial();
}

void IronHelper::RewardOnReady(bool /*avaiable*/) {
  // The event's own argument is ignored; the service's present answer decides.
  RewardIsReady = sdk && sdk->IsRewardedVideoAvailable();
  RewardCountTry = 0;
  Log::Info(*TAG + "RewardOnReady " + (RewardIsReady ? "True" : "False"));
}

void IronHelper::InterOnReady() {
  InterCountTry = 0;
  InterIsReady = sdk && sdk->IsInterstitialReady();
  Log::Info(*TAG + "InterOnReady " + (InterIsReady ? "True" : "False"));
}

// The callback is answered at once with `Fail` when there is no helper, or with `NotAvailable`
// when no video is ready. Otherwise the answer depends on the events of the show.
void IronHelper::ShowRewarded(AdResult onSuccess, const std::string& placementName,
                              const std::string& itemData) {
  if (!instance) {
    Log::Error(*TAG + "instance NULL");
    if (onSuccess) onSuccess(AdEvent::Fail, placementName, itemData);
    return;
  }
  IronHelper& helper = *instance;
  try {
    if (!isInitReward) helper.RewardInit();
    // Read afresh on every request, because the stored flag may be out of date. When it turns
    // false, it also lets the `RewardLoad` below pass its guard.
    RewardIsReady = helper.sdk && helper.sdk->IsRewardedVideoAvailable();
    if (RewardIsReady) {
      Log::Info(*TAG + "ShowRewarded -> Ready");
      // The request is handed over before the service shows the video; in the reverse order, an
      // event raised during the show would meet the state of an earlier request.
      helper.RewardShow(std::move(onSuccess), placementName, itemData);
      helper.sdk->ShowRewardedVideo(helper.rewardPlacementName);
    } else {
      Log::Error(*TAG + "ShowRewarded -> Not Ready");
      AdsManager::SetStatus(AdType::VideoReward, AdEvent::NotAvailable, placementName, itemData);
      if (onSuccess) onSuccess(AdEvent::NotAvailable, placementName, itemData);
      RewardCountTry = 0;
      helper.RewardLoad();
    }
  } catch (...) {
    Log::CurrentException(*TAG + "ShowRewarded");
    // A request that failed before it was stored still gets its one answer.
    if (onSuccess) helper.onRewardShowSuccess = std::move(onSuccess);
    // There is no service error to pass on, hence the empty value.
    helper.RewardOnShowFailed(std::nullopt);
  }
}

void IronHelper::ShowInterstitial(AdResult onSuccess, const std::string& placementName,
                                  const std::string& item) {
  if (!instance) {
    Log::Error(*TAG + "instance NULL");
    if (onSuccess) onSuccess(AdEvent::Fail, placementName, item);
    return;
  }
  IronHelper& helper = *instance;
  try {
    // Set before `InterInit`, because the load started there reports `interItem`.
    interItem = item;
    if (!isInitInter) helper.InterInit();
    if (helper.sdk && helper.sdk->IsInterstitialReady()) {
      Log::Info(*TAG + "ShowInterstitial -> Ready");
      helper.InterShow(std::move(onSuccess), placementName, item);
      helper.sdk->ShowInterstitial(helper.interPlacemenetName);
    } else {
      Log::Error(*TAG + "ShowInterstitial -> Not Ready");
      AdsManager::SetStatus(AdType::Interstitial, AdEvent::NotAvailable, placementName, item);
      if (onSuccess) onSuccess(AdEvent::NotAvailable, placementName, item);
      InterCountTry = 0;
      helper.InterLoad();
    }
  } catch (...) {
    // Same handling as in `ShowRewarded`: a callback not yet handed over is stored first, so that
    // the failure path can answer it.
    Log::CurrentException(*TAG + "ShowInterstitial");
    if (onSuccess) helper.onInterShowSuccess = std::move(onSuccess);
    helper.InterOnShowFailed(std::nullopt);
  }
}

void IronHelper::InitBanner() {
  if (instance && instance->sdk) instance->sdk->LoadBanner();
}

void IronHelper::DestroyBaner() {
  if (instance && instance->sdk) instance->sdk->DestroyBanner();
}

void IronHelper::OnApplicationPauseOfSdk(bool paused) {
  if (instance && instance->sdk) instance->sdk->OnApplicationPause(paused);
}

// Allows one retry. The first failure loads again and reports `Fail`; a second one returns at the
// guard, unreported. The flag is set before `LoadBanner`, so a failure raised inside that call
// cannot start an endless chain of loads.
void IronHelper::OnBannerAdLoadFailedEvent(const AdError& /*error*/) {
  if (tryLoadBanner) return;
  tryLoadBanner = true;
  if (sdk) sdk->LoadBanner();
  AdsManager::SetStatus(AdType::Banner, AdEvent::Fail, "Default", "Default");
}

}  // namespace nutmeg::services

/*
 * Holds the show methods of two helpers that have no ad service: each answers, if at all, through
 * the callback before the call returns. `MaxHelper` answers `Fail`, and `UniAdHelper` answers
 * `Success` in the editor.
 */
#include "services/ads/max_helper.h"

#include "engine/app/device.h"

namespace nutmeg::services {

void MaxHelper::OnCreate() {
  instance = this;
  TAG = "MAX ";
}

void MaxHelper::ShowRewarded(AdResult onSuccess, const std::string& placementName,
                             const std::string& itemData) {
  if (!instance) {
    Log::Error(*TAG + "instance NULL");
    if (onSuccess) onSuccess(AdEvent::Fail, placementName, itemData);
    return;
  }
  // The same answer as without an instance; only the error log differs.
  if (onSuccess) onSuccess(AdEvent::Fail, placementName, itemData);
}

void MaxHelper::ShowInterstitial(AdResult onSuccess, const std::string& placementName,
                                 const std::string& item) {
  if (!instance) {
    Log::Error(*TAG + "instance NULL");
    if (onSuccess) onSuccess(AdEvent::Fail, placementName, item);
    return;
  }
  if (!isInitInter) instance->InterInit();
  interItem = item;
  if (onSuccess) onSuccess(AdEvent::Fail, placementName, item);
}

// Reports the first failure only and, unlike `IronHelper`, does not load again.
void MaxHelper::OnBannerAdLoadFailedEvent() {
  if (tryLoadBanner) return;
  tryLoadBanner = true;
  AdsManager::SetStatus(AdType::Banner, AdEvent::Fail, "Default", "Default");
}

void UniAdHelper::Init(bool /*isDebug*/) { TAG = "[EDITOR] "; }

void UniAdHelper::ShowRewarded(AdResult onSuccess, const std::string& placementName,
                               const std::string& itemId, float /*waitAvaibale*/) {
  // Outside the editor the callback is not called at all, so a caller there must not wait for an
  // answer. The waiting time is ignored.
  if (Device::Info().platform == Platform::Editor && onSuccess) {
    onSuccess(AdEvent::Success, placementName, itemId);
  }
}

void UniAdHelper::ShowInterstitial(AdResult onSuccess, const std::string& placementName,
                                   const std::string& itemId, float /*waitAvaibale*/) {
  if (Device::Info().platform == Platform::Editor && onSuccess) {
    onSuccess(AdEvent::Success, placementName, itemId);
  }
}

}  // namespace nutmeg::services

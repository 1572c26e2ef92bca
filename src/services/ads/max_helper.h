#pragma once

#include <string>

#include "services/ads/ads_base.h"

namespace nutmeg::services {

/// A helper with no network behind it: loading and readiness do nothing.
template <class T>
class IdleAdsHelper : public AdsBase<T> {
 public:
  void RewardInit() override {}
  void RewardLoad() override {}
  void RewardOnReady(bool /*avaiable*/) override {}
  void InterInit() override {}
  void InterLoad() override {}
  void InterOnReady() override {}
};

/// The helper of the network `MAX`, which no service stands behind: it answers every show with
/// `Fail`, and is never ready, so the facade hands it nothing.
class MaxHelper final : public IdleAdsHelper<MaxHelper> {
 public:
  // Deployment values; nothing reads them.
  std::string SDK_KEY;
  std::string interId;
  std::string rewardId;
  std::string bannerId;

  static inline ClassWide<Ref<MaxHelper>> instance;
  static inline ClassWide<bool> tryLoadBanner{false};

  static void Init(bool /*isDebug*/) {}
  static void InitBanner() {}
  static void DestroyBaner() {}
  static void ShowRewarded(AdResult onSuccess, const std::string& placementName,
                           const std::string& itemData);
  static void ShowInterstitial(AdResult onSuccess, const std::string& placementName,
                               const std::string& item);

  void OnBannerAdLoadedEvent() {}
  void OnBannerAdLoadFailedEvent();

 protected:
  void OnCreate() override;
};

/// A stand-by helper for runs inside the editor; nothing calls it.
class UniAdHelper final : public IdleAdsHelper<UniAdHelper> {
 public:
  static void Init(bool isDebug);
  static void ShowRewarded(AdResult onSuccess, const std::string& placementName,
                           const std::string& itemId, float waitAvaibale);
  static void ShowInterstitial(AdResult onSuccess, const std::string& placementName,
                               const std::string& itemId, float waitAvaibale);
};

}  // namespace nutmeg::services

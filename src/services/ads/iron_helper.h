#pragma once

#include <memory>
#include <string>

#include "services/ads/ads_base.h"

namespace nutmeg::services {

/// The helper of the network `IRON`: it binds `AdsBase` to the ad-mediation service. The app keys
/// are settings of the scene, and are never logged.
class IronHelper final : public AdsBase<IronHelper> {
 public:
  /// Unscaled seconds after `Init` at which each format is set up.
  static constexpr float rewardSetUpDelay = 1, interSetUpDelay = 2;

  std::string appIdANDROID;
  std::string appIdIPHONE;
  /// The service; set by the scene.
  std::shared_ptr<AdMediation> sdk;

  static inline ClassWide<std::string> AppKeyId{"UnSupport"};
  static inline ClassWide<Ref<IronHelper>> instance;
  static inline ClassWide<bool> tryLoadBanner{false};

  static void Init(bool isDebug);
  static void ShowRewarded(AdResult onSuccess, const std::string& placementName,
                           const std::string& itemData);
  static void ShowInterstitial(AdResult onSuccess, const std::string& placementName,
                               const std::string& item);
  static void InitBanner();
  static void DestroyBaner();
  static void OnApplicationPauseOfSdk(bool paused);

  void RewardInit() override;
  void RewardLoad() override;
  void RewardOnReady(bool avaiable) override;
  void InterInit() override;
  void InterLoad() override;
  void InterOnReady() override;
  void OnBannerAdLoadFailedEvent(const AdError& error);

 protected:
  void OnCreate() override;

 private:
  bool subscribedReward = false, subscribedInter = false, subscribedBanner = false;
  bool subscribedImpressions = false;
};

}  // namespace nutmeg::services

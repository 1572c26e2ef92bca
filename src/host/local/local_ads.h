#pragma once

#include <memory>
#include <string>

#include "engine/app/dispatcher.h"
#include "host/local/services_config.h"
#include "services/ads/ad_mediation.h"
#include "services/ads/app_open_ads.h"

namespace nutmeg::host {

/// Ads without a network: each is a 3 s placeholder card over the game, which the player may close
/// early, without the reward. Events come on the main thread, a frame after what caused them.
class LocalAdMediation final : public services::AdMediation,
                               public std::enable_shared_from_this<LocalAdMediation> {
 public:
  /// Main thread, while an `App` runs.
  explicit LocalAdMediation(LocalAds ads);

  void Init(const std::string& appKey) override;
  std::string AdvertiserId() override;
  void OnApplicationPause(bool /*paused*/) override {}

  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo(const std::string& placement) override;

  bool IsInterstitialReady() override;
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placement) override;

  void LoadBanner() override;
  void DisplayBanner() override;
  void DestroyBanner() override;

 private:
  /// Runs `action` at the start of the next frame, while this provider lasts.
  void Later(std::function<void(LocalAdMediation&)> action);

  LocalAds ads;
  Dispatcher::Inbox inbox;
  bool started = false;
  bool interstitialLoaded = false;
  bool showing = false;
};

/// App-open ads as placeholder cards; only with `LocalAds::All` does a load find one.
class LocalAppOpenAds final : public services::AppOpenAds,
                              public std::enable_shared_from_this<LocalAppOpenAds> {
 public:
  explicit LocalAppOpenAds(LocalAds ads);
  void Load(const std::string& adUnitId, LoadDone done) override;

 private:
  LocalAds ads;
  Dispatcher::Inbox inbox;
};

}  // namespace nutmeg::host

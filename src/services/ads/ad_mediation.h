#pragma once

#include <string>

#include "engine/base/event.h"

namespace nutmeg::services {

/// An error that an ad network reports.
struct AdError {
  int code = 0;
  std::string description;

  std::string ToString() const { return "code: " + std::to_string(code) + " " + description; }
};

/// The ad-mediation service behind `IronHelper`: what the game calls on it, and the events it
/// raises. A provider raises each event once per occurrence; `onRewarded` means that the player
/// has earned the reward.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void ValidateIntegration() {}
  virtual void SetAdaptersDebug(bool /*on*/) {}
  virtual void SetNetworkStateTracking(bool /*on*/) {}
  /// Starts the service with the app key, for the ad units "rewardedvideo", "interstitial" and
  /// "banner".
  virtual void Init(const std::string& appKey) = 0;
  virtual std::string AdvertiserId() = 0;
  virtual void SetUserId(const std::string& /*id*/) {}
  /// The game went to the background, or came back.
  virtual void OnApplicationPause(bool paused) = 0;

  /// The service loads rewarded videos by itself.
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  virtual bool IsInterstitialReady() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  /// A standard-size banner at the bottom of the screen.
  virtual void LoadBanner() = 0;
  virtual void DisplayBanner() = 0;
  virtual void DestroyBanner() = 0;

  Event<const std::string&> onImpressionSuccess;

  Event<bool> onRewardedAvailabilityChanged;
  /// With the placement's name.
  Event<const std::string&> onRewarded;
  Event<const AdError&> onRewardedShowFailed;
  Event<const std::string&> onRewardedClicked;
  Event<> onRewardedClosed;

  Event<> onInterstitialReady;
  Event<const AdError&> onInterstitialLoadFailed;
  Event<> onInterstitialShowSucceeded;
  Event<const AdError&> onInterstitialShowFailed;
  Event<> onInterstitialClicked;
  Event<> onInterstitialClosed;

  Event<> onBannerLoaded;
  Event<const AdError&> onBannerLoadFailed;
};

}  // namespace nutmeg::services

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "services/ads/ad_types.h"

namespace nutmeg::engine {
class Button;
class Toggle;
}  // namespace nutmeg::engine

namespace nutmeg::services {

class AdsBannerArea;

/// The one way in which the game asks for ads. It decides whether an interstitial may be shown
/// now, whether the player sees ads at all, and which network serves a request; every ad step is
/// reported to it. Each `ShowInterstitial` or `ShowVideoReward` delivers at most one result to its
/// callback; a rewarded video closed without its reward delivers none.
class AdsManager final : public Component {
 public:
  /// Seconds that the loading toast of a request stays.
  static constexpr float loadingToastSeconds = 3;
  /// Where the ad clock starts: this many seconds before the type is first used.
  static constexpr double adClockHeadStart = 600;

  // Scene settings
  std::vector<AdMobile> adsNetWork{AdMobile::IRON};
  /// Debug controls.
  Ref<Button> interstitialButton, videoRewarded;
  /// Debug switch: when on, the player is treated as one without ads.
  Ref<Toggle> removeAdsToggle;
  bool useBanner = true;
  /// The rectangle that the banner's height is measured against.
  Ref<Node> parentTransform;
  float bannerHeight = 68;
  BannerPos bannerPos = BannerPos::BOTTOM;

  static inline ClassWide<Ref<AdsManager>> instance;
  /// Raised on every status report; the game attaches nothing.
  static inline ClassWide<AdsDelegate> OnStateChanged;
  static inline ClassWide<std::vector<Ref<AdsBannerArea>>> AdsBannerAreaList;

  // Requests

  /// Starts the networks and the banner; the launch calls it once.
  static void Init();
  /// Asks for an interstitial; `onSuccess` may be empty.
  static void ShowInterstitial(AdResult onSuccess, const std::string& placementName,
                               const std::string& itemData);
  /// Asks for a rewarded video. A player without ads gets `Success` at once.
  static void ShowVideoReward(AdResult onSuccess, const std::string& placementName,
                              const std::string& itemData);
  /// The toast that goes with a result.
  static void ShowNotice(AdEvent onSuccess);
  static void ShowNoticeOnLoading();
  /// Reports one ad step: the helpers, and screens that show a video offer, call it.
  static void SetStatus(AdType adType, AdEvent adEvent, const std::string& placementName,
                        const std::string& item);
  static void DestroyBanner();
  /// Lays the banner areas out again.
  static void SetArea();
  void UpdateArea();

  // State

  static bool IsConnected();
  /// The frequency rule of interstitials.
  static bool IsTimeToShowAds();
  /// A VIP, a player who removed ads, or the debug switch.
  static bool IsNotShowAds();
  static AdMobile DefaultNetwork();
  /// Only a network of the list is taken.
  static void SetDefaultNetwork(AdMobile network);
  static AdSupport SupportNetwork() { return supportNetwork; }
  static void SetSupportNetwork(AdSupport value) { supportNetwork = value; }
  static std::vector<AdMobile> AdsNetwork();
  static bool IsDebugMode();
  static bool UseBanner() { return instance && instance->useBanner; }
  static int TotalSuccess() { return totalSuccess; }
  /// When the last ad succeeded or closed.
  static DateTime LastTimeShowAd();
  static void SetLastTimeShowAd(DateTime value) { lastTimeShowAd = value; }
  static AdEvent Status() { return status; }
  static AdType CurrentType() { return currentType; }
  static AdEvent CurrentEvent() { return currentEvent; }
  static const std::string& CurrentPlacement() { return currentPlacement; }
  static const std::string& CurrentItem() { return currentItem; }

  // Debug controls
  void TestInterstitial();
  void TestVideoReward();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnApplicationPause(bool paused) override;

 private:
  enum class Format { Interstitial, Rewarded };

  static void Request(Format format, AdResult onSuccess, const std::string& placementName,
                      const std::string& itemData);
  static void HandOver(Format format, AdResult onSuccess, const std::string& placement,
                       const std::string& itemData);
  static bool IsReady(AdMobile network, Format format);
  static void InitNetwork(AdMobile network, bool logLine);
  static void ReportSuccess(AdType adType, const std::string& placementName,
                            const std::string& item);
  void OnGameStateChanged(core::GameState current, core::GameState last);
  void OnRemoveAdsChanged(bool on);

  static inline ClassWide<AdMobile> defaultNetwork{AdMobile::ADMOD};
  static inline ClassWide<AdSupport> supportNetwork{AdSupport::MULTI};
  static inline ClassWide<int> totalSuccess{0};
  static inline ClassWide<std::optional<DateTime>> lastTimeShowAd;
  static inline ClassWide<AdType> currentType{AdType::Interstitial};
  static inline ClassWide<AdEvent> currentEvent{AdEvent::Load};
  static inline ClassWide<std::string> currentPlacement, currentItem;
  static inline ClassWide<AdEvent> status{AdEvent::NotAvailable};
};

}  // namespace nutmeg::services

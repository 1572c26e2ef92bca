#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "services/ads/app_open_ads.h"
#include "services/analytics/firebase_helper.h"

namespace nutmeg::services {

/// Loads and shows app-open ads: at launch, as soon as the first has loaded, and when the game
/// comes back from the background. It keeps at most one ad, and keeps its distance from the
/// interstitials through the facade's ad clock. The unit ids are settings, and are never logged.
class AdsOpenManager final : public Component {
 public:
  /// Game seconds after a failed load at which a load is asked for again, without a show.
  static constexpr float retryDelay = 30;
  /// The interval when there are no settings.
  static constexpr int intervalWithoutSettings = 15;

  bool loadAtAwake = true;
  std::string androidId;
  std::string iphoneId;
  std::string adUnitId;
  std::string placementName = "app_open";
  bool isInit = false;
  /// The service; set by the scene.
  std::shared_ptr<AppOpenAds> sdk;

  static inline ClassWide<Ref<AdsOpenManager>> instance;
  /// Set by `Cancel`: the next show attempt only clears it.
  static inline ClassWide<bool> IsTimeOut{false};
  static inline ClassWide<bool> IsLoading{false};
  static inline ClassWide<bool> IsShowing{false};

  static void Cancel() { IsTimeOut = true; }
  static bool IsAdAvailable();
  /// Whether the facade's ad clock is far enough behind.
  static bool IsTimeToShow();

  void Load(bool showIfAvaible);
  void ShowAdIfAvailable(const std::string& placement);
  Routine WaitRequest(Action onDone);
  void LogEvent(const std::string& eventName, const FirebaseHelper::EventDictionary& eventParams);

 protected:
  void OnCreate() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnLoaded(std::shared_ptr<AppOpenAd> loaded,
                const std::optional<AppOpenAds::LoadError>& error, double startedAt,
                bool showIfAvaible);
  void Present();

  std::shared_ptr<AppOpenAd> ad;
};

}  // namespace nutmeg::services

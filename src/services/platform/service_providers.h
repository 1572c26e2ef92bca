#pragma once

#include <memory>
#include <string>

#include "services/ads/ad_mediation.h"
#include "services/ads/app_open_ads.h"
#include "services/analytics/analytics_sdk.h"
#include "services/bridges/android_library.h"
#include "services/games/social_api.h"

namespace nutmeg::services {

/// Keys, unit ids and board ids of a deployment. They are never logged.
struct ServiceSettings {
  std::string adAppKey;
  std::string appOpenUnitId;
  std::string leaderboardId;
  /// Where the store link leads: each store's scheme and host, without a slash. The studio's site
  /// is the link on a device that is neither Android nor iOS (the desktop counts as Android).
  std::string storeHostAndroid = "https://play.google.com";
  std::string storeHostIOS = "https://apps.apple.com";
  std::string studioUrl;
};

/// What stands behind the services in one launch. A missing one leaves its wrapper without an
/// answer, as a device without that service would.
struct ServiceProviders {
  std::shared_ptr<AdMediation> adMediation;
  std::shared_ptr<AppOpenAds> appOpenAds;
  std::shared_ptr<AnalyticsSdk> analytics;
  std::shared_ptr<SocialApi> social;
  std::shared_ptr<AndroidLibrary> android;
  ServiceSettings settings;
};

}  // namespace nutmeg::services

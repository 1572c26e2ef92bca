#pragma once

#include <string>

#include "services/platform/service_providers.h"

namespace nutmeg::host {

/// Which ads the local provider serves.
enum class LocalAds {
  Rewarded,  ///< Only the videos that the player asks for.
  All,       ///< Interstitials, app-open ads and the banner as well.
  None,      ///< Nothing ever loads.
  Fail,      ///< Every ad loads, and fails to show.
};

/// What `services.json` in the data folder sets. Every field is optional.
struct ServicesConfig {
  static constexpr const char* fileName = "services.json";

  LocalAds ads = LocalAds::Rewarded;
  /// Where a flat JSON object of remote values is fetched from; without one, the defaults hold.
  std::string remoteConfigUrl;
  services::ServiceSettings settings;

  /// A missing file gives the defaults; a malformed one gives them with one log line.
  static ServicesConfig Read(const std::string& dataFolder);
  static ServicesConfig Parse(const std::string& text);
};

}  // namespace nutmeg::host

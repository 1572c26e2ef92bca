/*
 * Builds the set of local providers from a ServicesConfig, given by the caller or read from the
 * data folder. Ads, analytics and the Android library live in classes of their own, and only the
 * social one, which does nothing, is defined here.
 */
#include "host/local/local_services.h"

#include <cstdlib>
#include <filesystem>

#include "engine/app/device.h"
#include "host/local/local_ads.h"
#include "host/local/local_analytics.h"
#include "host/local/local_android.h"

namespace nutmeg::host {
namespace {

/// Nobody is signed in, and no score goes anywhere.
class LocalSocial final : public services::SocialApi {
 public:
  bool IsAuthenticated() const override { return false; }
  std::string UserName() const override { return {}; }
  void ReportScore(std::int64_t /*score*/, const std::string& /*board*/,
                   std::function<void(bool)> done) override {
    // Answers before ReportScore returns; an empty callback is skipped because calling it would
    // throw std::bad_function_call.
    if (done) done(false);
  }
};

/// The player's music, else their home, else the data folder.
std::string PickerStart() {
  namespace fs = std::filesystem;
  const char* home = std::getenv("HOME");
  std::error_code error;
  // HOME may be unset or empty, and the error code keeps an unreadable folder from throwing, so
  // the search simply moves on to the next choice.
  if (home && *home) {
    if (fs::is_directory(fs::path(home) / "Music", error))
      return (fs::path(home) / "Music").string();
    if (fs::is_directory(home, error)) return home;
  }
  return Device::Paths().data;
}

}  // namespace

services::ServiceProviders LocalServices(const ServicesConfig& config) {
  const std::string data = Device::Paths().data;
  return {
      .adMediation = std::make_shared<LocalAdMediation>(config.ads),
      .appOpenAds = std::make_shared<LocalAppOpenAds>(config.ads),
      .analytics = std::make_shared<LocalAnalytics>(data, config.remoteConfigUrl),
      .social = std::make_shared<LocalSocial>(),
      .android = std::make_shared<LocalAndroidLibrary>(data, PickerStart()),
      .settings = config.settings,
  };
}

services::ServiceProviders LocalServices() {
  return LocalServices(ServicesConfig::Read(Device::Paths().data));
}

}  // namespace nutmeg::host

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace nutmeg::services {

/// One loaded app-open ad. Its events are set before `Show`; dismissal or a failure to present
/// ends every show.
class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;
  virtual void Show() = 0;

  std::function<void()> onDismissed;
  std::function<void(const std::string& message)> onFailedToPresent;
  std::function<void()> onPresented;
  std::function<void()> onImpressionRecorded;
  std::function<void(const std::string& currencyCode, std::int64_t value)> onPaid;
};

/// The app-open ad service behind `AdsOpenManager`. A load completes exactly once, on the main
/// thread, with an ad or an error.
class AppOpenAds {
 public:
  struct LoadError {
    int code = 0;
    std::string message;
  };
  using LoadDone =
      std::function<void(std::shared_ptr<AppOpenAd> ad, const std::optional<LoadError>& error)>;

  virtual ~AppOpenAds() = default;
  /// Loads an ad for the unit in portrait orientation, with a default request.
  virtual void Load(const std::string& adUnitId, LoadDone done) = 0;
};

}  // namespace nutmeg::services

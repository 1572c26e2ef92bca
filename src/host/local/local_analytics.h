#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/dispatcher.h"
#include "engine/app/job.h"
#include "engine/io/web_request.h"
#include "services/analytics/analytics_sdk.h"

namespace nutmeg::host {

/// Analytics, remote configuration and messaging on the machine alone. Events and user properties
/// go to `analytics.jsonl` in the data folder, which is kept under `maxLogBytes` by moving the
/// older lines to `analytics.1.jsonl`. Remote values are a flat JSON object fetched from an
/// address and cached in `remote_config.json`; without an address the defaults hold. A push
/// message in `push.json` (`title`, `body`, `data`) is delivered once, at the first subscription.
/// The dependency check, the permission and the advertising id answer on worker threads.
class LocalAnalytics final : public services::AnalyticsSdk,
                             public std::enable_shared_from_this<LocalAnalytics> {
 public:
  static constexpr const char* logName = "analytics.jsonl";
  static constexpr const char* olderLogName = "analytics.1.jsonl";
  static constexpr const char* cacheName = "remote_config.json";
  static constexpr const char* pushName = "push.json";
  static constexpr std::uintmax_t maxLogBytes = 1 << 20;

  /// Main thread, while an `App` runs.
  LocalAnalytics(std::string dataFolder, std::string remoteConfigUrl);
  ~LocalAnalytics() override;

  void CheckAndFixDependencies(
      std::function<void(std::optional<services::DependencyStatus>)> done) override;
  void SetAnalyticsCollectionEnabled(bool on) override { collecting = on; }
  void LogEvent(const std::string& name,
                const std::vector<services::EventParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserId(const std::string& id) override;

  void SetDefaults(const std::map<std::string, services::RemoteDefault>& values,
                   services::TaskDone done) override;
  void Fetch(double cacheExpirationHours, services::TaskDone done) override;
  services::FetchInfo LastFetchInfo() const override { return lastFetch; }
  void Activate(services::TaskDone done) override;
  std::optional<std::vector<std::string>> Keys() const override;
  services::RemoteValue Value(const std::string& key) const override;

  void SubscribeMessaging(std::function<void(const std::string&)> onToken,
                          std::function<void(const services::PushMessage&)> onMessage) override;
  void RequestNotificationPermission(services::TaskDone done) override;
  void RequestAdvertisingId(AdvertisingIdDone done) override;

 private:
  using Values = std::map<std::string, std::string>;

  void Append(const std::string& line);
  void OnWorker(std::function<void()> work);
  void Later(std::function<void(LocalAnalytics&)> action);
  void PollFetch(std::shared_ptr<WebRequest> transfer, services::TaskDone done);
  void TakeFetched(const std::string& body, services::TaskDone done);
  void FailFetch(const std::string& why, services::TaskDone done);
  void DeliverPush(const std::function<void(const services::PushMessage&)>& onMessage);

  std::string folder;
  std::string remoteConfigUrl;
  Dispatcher::Inbox inbox;
  bool collecting = false;
  std::map<std::string, services::RemoteDefault> defaults;
  /// The last values fetched, and those in use.
  std::optional<Values> fetched;
  Values active;
  services::FetchInfo lastFetch;
  std::vector<std::unique_ptr<Job>> workers;
};

}  // namespace nutmeg::host

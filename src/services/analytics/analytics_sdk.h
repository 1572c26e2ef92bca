#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/base.h"
#include "engine/base/date_time.h"

namespace nutmeg::services {

/// An error that the service itself raises.
struct SdkException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An error inside a finished task; `code` is set when the service itself raised it.
struct SdkError {
  std::optional<int> code;
  std::string text;
};

/// How an asynchronous operation of the service ended.
struct TaskResult {
  enum class State { Running, Canceled, Faulted, Completed };
  State state = State::Completed;
  std::vector<SdkError> errors;
};
using TaskDone = std::function<void(const TaskResult&)>;

/// Why the service cannot be used, or `Available`.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};
std::string_view NameOf(DependencyStatus status);

/// A remote-configuration default: a 32-bit integer, a float or a text.
using RemoteDefault = std::variant<int, float, std::string>;

/// One remote value, in each of its forms.
struct RemoteValue {
  std::string text;
  std::int64_t integer = 0;
  Bytes bytes;
};

/// What the service knows of the last fetch.
struct FetchInfo {
  enum class Status { Success, Failure, Pending };
  enum class Reason { None, Throttled, Error, Other };
  Status status = Status::Pending;
  Reason reason = Reason::None;
  DateTime throttledEndTime;
  DateTime fetchTime;
};

/// An event parameter as the service takes it.
struct EventParameter {
  std::string name;
  std::variant<double, std::int64_t, std::string> value;

  bool operator==(const EventParameter&) const = default;
};

/// A push message as it arrives.
struct PushMessage {
  struct Notification {
    std::string title;
    std::string body;
    /// The Android parameters' channel id, when there are such parameters.
    std::optional<std::string> channelId;
  };
  std::optional<Notification> notification;
  std::optional<std::string> from;
  std::optional<std::string> link;
  std::map<std::string, std::string> data;
};

/// The analytics, remote-configuration and messaging service behind `FirebaseHelper`. Unless a
/// call says otherwise, its answers come on the main thread; they may come in the same call.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  /// Answers on a worker thread, with nothing when the check itself went wrong.
  virtual void CheckAndFixDependencies(
      std::function<void(std::optional<DependencyStatus>)> done) = 0;

  virtual void SetAnalyticsCollectionEnabled(bool on) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;

  virtual void SetDefaults(const std::map<std::string, RemoteDefault>& defaults, TaskDone done) = 0;
  virtual void Fetch(double cacheExpirationHours, TaskDone done) = 0;
  virtual FetchInfo LastFetchInfo() const = 0;
  virtual void Activate(TaskDone done) = 0;
  /// Nothing when the service has no list of keys.
  virtual std::optional<std::vector<std::string>> Keys() const = 0;
  virtual RemoteValue Value(const std::string& key) const = 0;

  /// Each call adds listeners; the token and messages may come on any thread.
  virtual void SubscribeMessaging(std::function<void(const std::string& token)> onToken,
                                  std::function<void(const PushMessage&)> onMessage) = 0;
  /// Answers on a worker thread.
  virtual void RequestNotificationPermission(TaskDone done) = 0;

  /// The device's advertising id, its tracking flag and an error text; on any thread.
  using AdvertisingIdDone =
      std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
  virtual void RequestAdvertisingId(AdvertisingIdDone done) = 0;
};

}  // namespace nutmeg::services

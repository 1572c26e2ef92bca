#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/component.h"
#include "services/analytics/analytics_sdk.h"
#include "services/analytics/firebase_status.h"

namespace nutmeg::data {
class UserData;
}

namespace nutmeg::services {

/// The one wrapper around the analytics, remote-configuration and messaging service: its start-up,
/// the fetch of remote values and their typed getters, events, user properties and push messages.
/// Events and properties are sent only once analytics has started, and nothing is queued.
class FirebaseHelper final : public Component {
 public:
  using StatusCallback = std::function<void(FirebaseStatus)>;
  /// A value of an event parameter. Only texts, 32-bit floats and integers are sent as such; an
  /// absent value and every other kind are sent as the empty text.
  using EventValue =
      std::variant<std::monostate, int, std::int64_t, float, double, bool, std::string>;
  using EventDictionary = std::vector<std::pair<std::string, EventValue>>;

  /// What a remote getter gives for a missing key.
  static constexpr int missingNumber = -9999;
  /// The longest event name that is sent.
  static constexpr std::size_t maxEventNameLength = 32;

  /// The service; set by the scene. Without one, start-up never hears back.
  std::shared_ptr<AnalyticsSdk> sdk;

  /// The first component created; a later one leaves it alone.
  static inline ClassWide<Ref<FirebaseHelper>> instance;
  static inline ClassWide<AtomicStatus> AnalyticStatus{AtomicStatus(FirebaseStatus::Initialing)};
  static inline ClassWide<AtomicStatus> RemoteStatus{AtomicStatus(FirebaseStatus::Initialing)};
  static inline ClassWide<AtomicStatus> MessageStatus{AtomicStatus(FirebaseStatus::Initialing)};
  /// The launch fills these before start-up.
  static inline ClassWide<std::map<std::string, RemoteDefault>> defaultRemoteConfig;
  /// Hands a non-empty advertising id to the ad-mediation service; the scene connects it.
  static inline ClassWide<std::function<void(const std::string&)>> onAdvertisingId;

  /// The service of the first component; null without one.
  static AnalyticsSdk* Sdk();
  /// The dependency check's state: `Faulted` without a component.
  static FirebaseStatus Status();
  static void SetStatus(FirebaseStatus value);
  static bool isDebugMode();
  static bool IsConnected();

  /// The latest messaging token; it is never logged.
  static std::string FirebaseToken();
  /// The last push message received, and its notification; null when there is none.
  static std::shared_ptr<const PushMessage> firebaseMessage();
  static std::shared_ptr<const PushMessage::Notification> notification();

  // Start-up and remote configuration. The routines poll once a frame, on scaled time.

  /// Checks the service, starts analytics, sets the remote defaults and subscribes to messages,
  /// waiting at most about `timeOut` seconds in all. Reports only when there is no component.
  static Routine DoCheckStatus(StatusCallback status, bool initRemote, float timeOut);
  /// Fetches and activates remote values. A fetch that outlasts `timeOut` is reported as `TimeOut`
  /// or `NoInternet`, and its own outcome still reaches `status` later.
  static Routine DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut);
  static void FetchAsync(StatusCallback status, int cacheExpirationHours);
  static FirebaseStatus LogTaskCompletion(const TaskResult& task, const std::string& operation);

  /// "" for a missing key.
  static std::string RemoteGetValueString(const std::string& title);
  /// `missingNumber` for a missing key.
  static int RemoteGetValueInt(const std::string& title);
  /// `missingNumber` for a missing key, or a text other than digits with one decimal point.
  static float RemoteGetValueFloat(const std::string& title);
  /// Nothing for a missing key or a value without bytes.
  static std::optional<Bytes> RemoteGetValueArray(const std::string& title);
  /// Shares a dump of every remote value.
  void GetRemoteData();

  // Sending

  /// Cuts the name to 32 characters and lower-cases it; parameter names are lower-cased, texts
  /// without "_" go from camel case to snake case. Nothing is sent in debug mode.
  static void LogEvent(const std::string& eventName,
                       const std::optional<EventDictionary>& parameters = {});
  /// Sets the user property to the value's text; an absent value is refused.
  static void SetUser(const std::string& title, const std::optional<std::string>& property);
  static void SetUser(const std::string& title, bool property) {
    SetUser(title, std::optional<std::string>(property ? "True" : "False"));
  }
  template <std::integral Number>
    requires(!std::same_as<Number, bool>)
  static void SetUser(const std::string& title, Number property) {
    SetUser(title, std::optional<std::string>(std::to_string(property)));
  }
  /// A fraction would otherwise be taken for a bool, and sent as "True".
  template <std::floating_point Fraction>
  static void SetUser(const std::string& title, Fraction property) = delete;
  /// The user property "Stage": the most played stage.
  static void SetUserData(const data::UserData* user);
  /// Reports the device's id and the advertising id.
  static void SetUserId();
  static void LogLevelUp(int level);
  static void LogEarnVirtualCurrency(int value, const std::string& name);
  static void LogSpendVirtualCurrency(int value, const std::string& name);
  static void LogATT() {}

  /// The messaging service's events. Safe on any thread.
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const PushMessage& message);

  /// The form in which a text value is sent.
  static std::string EncodeText(const std::string& text);

 protected:
  void OnCreate() override;

 private:
  /// Shared with the service's worker threads, which may answer after the component is gone.
  std::shared_ptr<AtomicStatus> status =
      std::make_shared<AtomicStatus>(FirebaseStatus::UnAvailable);

  /// Whether there is a component and analytics has started; unless `quiet`, warns when not.
  static bool CanSend(bool quiet = false);
  static void Report(const StatusCallback& status, FirebaseStatus value);
  /// What follows a fetch: its values are activated, or `status` hears why there are none.
  static void AnswerFetch(AnalyticsSdk& service, const TaskResult& task,
                          const StatusCallback& status);
  static void AnswerActivation(const TaskResult& activation, const FetchInfo& info,
                               const StatusCallback& status);
};

}  // namespace nutmeg::services

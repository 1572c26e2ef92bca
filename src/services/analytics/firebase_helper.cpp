#include "services/analytics/firebase_helper.h"

#include <algorithm>

#include "core/debug/debug_mode.h"
#include "data/store/data_manager.h"
#include "engine/app/device.h"
#include "engine/app/dispatcher.h"
#include "engine/app/time.h"
#include "engine/base/text.h"
#include "ui/root/ui_manager.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::services {
namespace {

/// A value that other threads replace as a whole, and that is read the same way.
template <class T>
class SharedSlot {
 public:
  SharedSlot() = default;
  SharedSlot(const SharedSlot& other) : value(other.Load()) {}
  SharedSlot& operator=(const SharedSlot& other) {
    Store(other.Load());
    return *this;
  }
  std::shared_ptr<const T> Load() const { return value.load(); }
  void Store(std::shared_ptr<const T> replacement) { value.store(std::move(replacement)); }

 private:
  std::atomic<std::shared_ptr<const T>> value;
};

ClassWide<SharedSlot<std::string>> token;
ClassWide<SharedSlot<PushMessage>> message;

std::string StatusName(FirebaseStatus status) { return std::string(core::NameOf(status)); }

AnalyticsSdk* Sdk() {
  return FirebaseHelper::instance ? FirebaseHelper::instance->sdk.get() : nullptr;
}

char Lower(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string LowerCase(std::string text) {
  std::ranges::transform(text, text.begin(), Lower);
  return text;
}

bool IsWordCharacter(char letter) {
  const auto byte = static_cast<unsigned char>(letter);
  return std::isalnum(byte) || letter == '_' || byte >= 0x80;
}

EventParameter Encode(const std::string& name, const FirebaseHelper::EventValue& value) {
  EventParameter parameter{.name = LowerCase(name), .value = std::string()};
  if (const auto* number = std::get_if<float>(&value)) parameter.value = double(*number);
  if (const auto* number = std::get_if<int>(&value)) parameter.value = std::int64_t(*number);
  if (const auto* number = std::get_if<std::int64_t>(&value)) parameter.value = *number;
  if (const auto* text = std::get_if<std::string>(&value)) {
    parameter.value = FirebaseHelper::EncodeText(*text);
  }
  return parameter;
}

/// Digits with at most one decimal point, and nothing else.
std::optional<float> ParsePlainDecimal(const std::string& text) {
  int digits = 0, points = 0;
  for (const char letter : text) {
    if (letter == '.') {
      ++points;
    } else if (letter >= '0' && letter <= '9') {
      ++digits;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1) return std::nullopt;
  return std::stof(text);
}

bool HasKey(const std::string& title) {
  const AnalyticsSdk* sdk = Sdk();
  if (!sdk) return false;
  const auto keys = sdk->Keys();
  return keys && std::ranges::find(*keys, title) != keys->end();
}

std::string DumpOfValues(std::string text) {
  const AnalyticsSdk* sdk = Sdk();
  if (!sdk) return text;
  for (const std::string& key : sdk->Keys().value_or(std::vector<std::string>{})) {
    text += "\n" + key + ": " + sdk->Value(key).text;
  }
  return text;
}

void Report(const FirebaseHelper::StatusCallback& status, FirebaseStatus value) {
  if (status) status(value);
}

}  // namespace

void FirebaseHelper::OnCreate() {
  try {
    if (!instance) instance = this;
  } catch (const std::exception& error) {
    Log::Error(std::string("[FirebaseHelper] Exception: ") + error.what());
  }
}

FirebaseStatus FirebaseHelper::Status() {
  return instance ? instance->status->Load() : FirebaseStatus::Faulted;
}

void FirebaseHelper::SetStatus(FirebaseStatus value) {
  if (instance) instance->status->Store(value);
}

bool FirebaseHelper::isDebugMode() { return core::DebugMode::isDebugMode; }

bool FirebaseHelper::IsConnected() { return Device::Network() != Reachability::NotReachable; }

std::string FirebaseHelper::FirebaseToken() {
  const auto value = token.Load();
  return value ? *value : std::string();
}

std::shared_ptr<const PushMessage> FirebaseHelper::firebaseMessage() { return message.Load(); }

std::shared_ptr<const PushMessage::Notification> FirebaseHelper::notification() {
  const auto last = message.Load();
  if (!last || !last->notification) return nullptr;
  return {last, &*last->notification};
}

Routine FirebaseHelper::DoCheckStatus(StatusCallback status, bool initRemote, float timeOut) {
  if (!instance) {
    Log::Error("[Firebase] NULL");
    Report(status, FirebaseStatus::Faulted);
    co_return;
  }
  const std::shared_ptr<AnalyticsSdk> sdk = instance->sdk;
  float elapsed = 0;
  const auto waitWhile = [&](auto&& holds) -> bool { return holds() && elapsed < timeOut; };

  SetStatus(FirebaseStatus::Checking);
  Log::Info("[Firebase] CheckDependencies: Checking");
  if (sdk) {
    // The answer comes on a worker thread: it writes only the status and the log.
    sdk->CheckAndFixDependencies([field = instance->status, inbox = Dispatcher::Open()](
                                     std::optional<DependencyStatus> result) {
      if (!result) {
        Log::Error("[Firebase] CheckDependencies: task NULL");
        return;
      }
      const std::string name(NameOf(*result));
      if (*result == DependencyStatus::Available) {
        field->Store(FirebaseStatus::Available);
        Log::Info("[Firebase] CheckDependencies: " + name);
        return;
      }
      Log::Error("[Firebase] CheckDependencies: " + name);
      inbox.Post([name] {
        ui::UIToast::ShowError(Fill("Could not resolve all Firebase dependencies: {0}", name));
      });
    });
  }
  while (waitWhile([] { return Status() == FirebaseStatus::Checking; })) {
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  if (Status() != FirebaseStatus::Available || !sdk) co_return;

  AnalyticStatus = FirebaseStatus::Initialing;
  Log::Info("[Firebase] Analytics Initialing");
  try {
    sdk->SetAnalyticsCollectionEnabled(true);
    AnalyticStatus = FirebaseStatus::Initialized;
    Log::Info("[Firebase] Analytics Initialized");
  } catch (const std::exception& error) {
    Log::Error(std::string("[Firebase] Analytics Initialized ") + error.what());
    AnalyticStatus = FirebaseStatus::UnkownError;
  }

  if (initRemote) {
    RemoteStatus = FirebaseStatus::Initialing;
    Log::Info("[Firebase] RemoteConfig Initialing");
    try {
      if (!defaultRemoteConfig.empty()) {
        sdk->SetDefaults(*defaultRemoteConfig, [](const TaskResult& task) {
          RemoteStatus = LogTaskCompletion(task, "[Firebase] RemoteConfig SetDefaultsAsync");
        });
      } else {
        RemoteStatus = FirebaseStatus::Faulted;
        Log::Error(
            "[Firebase] RemoteConfig defaultRemoteConfig NULL or EMPTY! Please set "
            "defaultRemoteConfig befor call Init");
      }
    } catch (const std::exception& error) {
      RemoteStatus = FirebaseStatus::Faulted;
      Log::Error(std::string("[Firebase] RemoteConfig Initialized ") + error.what());
    }
    while (waitWhile([] { return RemoteStatus.Load() == FirebaseStatus::Initialing; })) {
      co_await NextFrame();
      elapsed += Time::Delta();
    }
  }

  MessageStatus = FirebaseStatus::Initialing;
  Log::Info("[Firebase] Messaging Initialing");
  try {
    sdk->SubscribeMessaging(OnTokenReceived, OnMessageReceived);
    sdk->RequestNotificationPermission([](const TaskResult& task) {
      MessageStatus = LogTaskCompletion(task, "[Firebase] Messaging RequestPermissionAsync");
    });
    Log::Info("[Firebase] Messaging Initialized");
  } catch (const std::exception& error) {
    MessageStatus = FirebaseStatus::Faulted;
    Log::Error(std::string("[Firebase] Messaging Initialized ") + error.what());
  }
  while (waitWhile([] { return MessageStatus.Load() == FirebaseStatus::Initialing; })) {
    co_await NextFrame();
    elapsed += Time::Delta();
  }
}

FirebaseStatus FirebaseHelper::LogTaskCompletion(const TaskResult& task,
                                                 const std::string& operation) {
  switch (task.state) {
    case TaskResult::State::Canceled:
      Log::Info(operation + " Canceled");
      return FirebaseStatus::Canceled;
    case TaskResult::State::Faulted:
      Log::Info(operation + " Encounted an error");
      for (const SdkError& error : task.errors) {
        const std::string code = error.code ? std::to_string(*error.code) : std::string();
        Log::Error(Fill("Error.{0}: ", code) + error.text);
      }
      return FirebaseStatus::Faulted;
    case TaskResult::State::Completed:
      Log::Info(operation + " Completed");
      return FirebaseStatus::Completed;
    case TaskResult::State::Running:
      break;
  }
  return FirebaseStatus::Initialing;
}

Routine FirebaseHelper::DoFetchRemoteData(StatusCallback status, int cacheExpirationHours,
                                          float timeOut) {
  Log::Info("[Firebase] DoFetchRemoteData");
  if (!instance) {
    Log::Error("[Firebase] NULL");
    Report(status, FirebaseStatus::Faulted);
    co_return;
  }
  float elapsed = 0;
  while (elapsed < timeOut && RemoteStatus.Load() != FirebaseStatus::Completed) {
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  RemoteStatus = FirebaseStatus::Fetching;
  FetchAsync(
      [status](FirebaseStatus report) {
        RemoteStatus = report;
        Report(status, report);
      },
      cacheExpirationHours);
  while (elapsed < timeOut && RemoteStatus.Load() == FirebaseStatus::Fetching) {
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  if (RemoteStatus.Load() != FirebaseStatus::Fetching) co_return;
  if (IsConnected()) {
    Log::Error("[Firebase] DoFetchRemoteData TimeOut " + FormatNumber(elapsed, "0.0"));
    Report(status, FirebaseStatus::TimeOut);
  } else {
    Log::Error("[Firebase] DoFetchRemoteData NoInternet");
    Report(status, FirebaseStatus::NoInternet);
  }
}

void FirebaseHelper::FetchAsync(StatusCallback status, int cacheExpirationHours) {
  AnalyticsSdk* sdk = Sdk();
  if (!sdk) {
    Log::Error("[Firebase] NULL");
    Report(status, FirebaseStatus::Faulted);
    return;
  }
  const double hours = isDebugMode() ? 0 : cacheExpirationHours;
  // The service keeps this callback, so it holds the service only weakly.
  const std::weak_ptr<AnalyticsSdk> service = instance->sdk;
  const auto onFetched = [status, service](const TaskResult& task) {
    const std::shared_ptr<AnalyticsSdk> held = service.lock();
    if (!held) return;
    try {
      if (task.state == TaskResult::State::Canceled) {
        Log::Error("Fetch canceled.");
        Report(status, FirebaseStatus::Canceled);
      } else if (task.state == TaskResult::State::Faulted) {
        Log::Error("Fetch encountered an error.");
        Report(status, FirebaseStatus::Faulted);
      } else if (task.state == TaskResult::State::Completed) {
        Log::Info("Fetch completed successfully!");
      }
      const FetchInfo info = held->LastFetchInfo();
      switch (info.status) {
        case FetchInfo::Status::Success:
          held->Activate([status, info](const TaskResult& activation) {
            // Values that were never activated are not there to be read.
            if (activation.state != TaskResult::State::Completed) {
              LogTaskCompletion(activation, "[Firebase] DoFetchRemoteData ActivateAsync");
              Report(status, activation.state == TaskResult::State::Canceled
                                 ? FirebaseStatus::Canceled
                                 : FirebaseStatus::Faulted);
              return;
            }
            Log::Info(
                Fill("[Firebase] DoFetchRemoteData Remote data loaded and ready (last fetch "
                     "time {0}).",
                     info.fetchTime.ToString()));
            Log::Info(DumpOfValues("[Firebase] DoFetchRemoteData"));
            Report(status, FirebaseStatus::Completed);
          });
          break;
        case FetchInfo::Status::Failure:
          if (info.reason == FetchInfo::Reason::Throttled) {
            Log::Error("[Firebase] DoFetchRemoteData Fetch throttled until " +
                       info.throttledEndTime.ToString());
            Report(status, FirebaseStatus::TimeOut);
          } else if (info.reason == FetchInfo::Reason::Error) {
            Log::Error("[Firebase] DoFetchRemoteData Fetch failed for unknown reason");
            Report(status, FirebaseStatus::UnkownError);
          } else {
            Report(status, FirebaseStatus::UnAvailable);
          }
          break;
        case FetchInfo::Status::Pending:
          Log::Error("[Firebase] DoFetchRemoteData Latest Fetch call still pending.");
          Report(status, FirebaseStatus::Fetching);
          break;
      }
    } catch (const SdkException& error) {
      Log::Error(std::string("[Firebase] DoFetchRemoteData FirebaseException: ") + error.what());
      Report(status, FirebaseStatus::UnkownError);
    } catch (const std::exception& error) {
      Log::Error(std::string("[Firebase] DoFetchRemoteData Exception: ") + error.what());
      Report(status, FirebaseStatus::UnkownError);
    }
  };
  try {
    sdk->Fetch(hours, onFetched);
  } catch (const SdkException& error) {
    Log::Error(std::string("[Firebase] DoFetchRemoteData FirebaseException: ") + error.what());
    Report(status, FirebaseStatus::UnkownError);
  } catch (const std::exception& error) {
    Log::Error(std::string("[Firebase] DoFetchRemoteData Exception: ") + error.what());
    Report(status, FirebaseStatus::UnkownError);
  }
}

std::string FirebaseHelper::RemoteGetValueString(const std::string& title) {
  return HasKey(title) ? Sdk()->Value(title).text : std::string();
}

int FirebaseHelper::RemoteGetValueInt(const std::string& title) {
  return HasKey(title) ? static_cast<int>(Sdk()->Value(title).integer) : missingNumber;
}

float FirebaseHelper::RemoteGetValueFloat(const std::string& title) {
  if (!HasKey(title)) return missingNumber;
  return ParsePlainDecimal(Sdk()->Value(title).text).value_or(float(missingNumber));
}

std::optional<Bytes> FirebaseHelper::RemoteGetValueArray(const std::string& title) {
  if (!HasKey(title)) return std::nullopt;
  Bytes bytes = Sdk()->Value(title).bytes;
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

void FirebaseHelper::GetRemoteData() {
  if (!instance) {
    Log::Warning("[Firebase] NULL");
    return;
  }
  if (AnalyticStatus.Load() != FirebaseStatus::Initialized) {
    Log::Warning("[Firebase] AnalyticStatus: " + StatusName(AnalyticStatus.Load()));
    return;
  }
  ui::UIManager::Share("LogData", "LogData", DumpOfValues(""), "", "image/png", "");
}

bool FirebaseHelper::CanSend(bool quiet) {
  if (!instance) {
    if (!quiet) Log::Warning("[Firebase] NULL");
    return false;
  }
  if (AnalyticStatus.Load() != FirebaseStatus::Initialized) {
    if (!quiet) Log::Warning("[Firebase] AnalyticStatus: " + StatusName(AnalyticStatus.Load()));
    return false;
  }
  return true;
}

std::string FirebaseHelper::EncodeText(const std::string& text) {
  if (text.find('_') != std::string::npos) return text;
  std::string encoded;
  encoded.reserve(text.size() + 4);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    if (letter >= 'A' && letter <= 'Z' && i > 0 && IsWordCharacter(text[i - 1])) encoded += '_';
    encoded += letter;
  }
  return LowerCase(encoded);
}

void FirebaseHelper::LogEvent(const std::string& eventName,
                              const std::optional<EventDictionary>& parameters) {
  if (!CanSend()) return;
  if (eventName.empty()) {
    Log::Warning("eventName IsNullOrEmpty");
    return;
  }
  if (isDebugMode()) return;
  try {
    const std::string name = LowerCase(eventName.substr(0, maxEventNameLength));
    std::vector<EventParameter> sent;
    if (parameters) {
      for (const auto& [key, value] : *parameters) sent.push_back(Encode(key, value));
    }
    if (AnalyticsSdk* sdk = Sdk()) sdk->LogEvent(name, sent);
    Log::Info("[Firebase] LogEvent: " + name);
  } catch (const std::exception& error) {
    Log::Error(std::string("[Firebase] LogEvent: ") + error.what());
  }
}

void FirebaseHelper::SetUser(const std::string& title, const std::optional<std::string>& property) {
  if (!instance) {
    Log::Warning("[Firebase] NULL");
    return;
  }
  if (!property || AnalyticStatus.Load() != FirebaseStatus::Initialized) {
    Log::Warning("[Firebase] AnalyticStatus: " + StatusName(AnalyticStatus.Load()));
    return;
  }
  try {
    if (AnalyticsSdk* sdk = Sdk()) sdk->SetUserProperty(title, *property);
    Log::Info("[Firebase] SetUser: " + title + " property: " + *property);
  } catch (const std::exception& error) {
    Log::Error(std::string("[Firebase] SetUser: ") + error.what());
  }
}

void FirebaseHelper::SetUserData(const data::UserData* user) {
  const auto stages = data::DataManager::StageDatas();
  if (!user || !stages || stages->list.empty()) return;
  SetUser("Stage", std::optional<std::string>(stages->FavoriteId()));
}

void FirebaseHelper::SetUserId() {
  if (!data::DataManager::UserData()) return;
  const std::string id = Device::Info().uniqueId;
  AnalyticsSdk* sdk = Sdk();
  if (sdk) sdk->SetUserId(id);
  LogEvent("user_id", EventDictionary{{"id", id}});
  core::DebugMode::Log("user_id: " + id);
  if (!sdk) return;
  sdk->RequestAdvertisingId([inbox = Dispatcher::Open()](const std::string& advertisingId,
                                                         bool trackingEnabled,
                                                         const std::string& error) {
    Log::Info("[Firebase] advertising id: " + advertisingId +
              " tracking: " + (trackingEnabled ? "True" : "False") + " error: " + error);
    // What follows touches the game, so it runs on the main thread.
    inbox.Post([advertisingId] {
      if (!advertisingId.empty() && onAdvertisingId) onAdvertisingId(advertisingId);
      SetUser("advertising_id", std::optional<std::string>(advertisingId));
      LogEvent("advertising_id", EventDictionary{{"id", advertisingId}});
      core::DebugMode::Log("advertising_id: " + advertisingId);
    });
  });
}

void FirebaseHelper::LogLevelUp(int level) {
  if (!CanSend()) return;
  if (AnalyticsSdk* sdk = Sdk()) {
    sdk->LogEvent("level_up", {{.name = "level", .value = std::int64_t(level)}});
  }
}

void FirebaseHelper::LogEarnVirtualCurrency(int value, const std::string& name) {
  if (!CanSend()) return;
  if (AnalyticsSdk* sdk = Sdk()) {
    sdk->LogEvent("earn_virtual_currency", {{.name = "value", .value = std::int64_t(value)},
                                            {.name = "virtual_currency_name", .value = name}});
  }
}

void FirebaseHelper::LogSpendVirtualCurrency(int value, const std::string& name) {
  if (!CanSend()) return;
  if (AnalyticsSdk* sdk = Sdk()) {
    sdk->LogEvent("spend_virtual_currency", {{.name = "value", .value = std::int64_t(value)},
                                             {.name = "virtual_currency_name", .value = name}});
  }
}

void FirebaseHelper::OnTokenReceived(const std::string& received) {
  token.Store(std::make_shared<const std::string>(received));
  Log::Info("[Firebase] On Token Received:");
}

void FirebaseHelper::OnMessageReceived(const PushMessage& received) {
  Log::Info("On Message Received");
  message.Store(std::make_shared<const PushMessage>(received));
  Log::Info("Received a new message");
  if (received.notification) {
    Log::Info("Title: " + received.notification->title);
    Log::Info("Body: " + received.notification->body);
    if (received.notification->channelId) {
      Log::Info("ChannelId: " + *received.notification->channelId);
    }
  }
  if (received.from && !received.from->empty()) Log::Info("From: " + *received.from);
  if (received.link) Log::Info("Link: " + *received.link);
  if (!received.data.empty()) {
    std::string text = "Data:";
    for (const auto& [key, value] : received.data) text += "\n" + key + ": " + value;
    Log::Info(text);
  }
}

}  // namespace nutmeg::services

/*
 * Starts the analytics, remote-configuration and messaging service and keeps what it sends back.
 * DoCheckStatus is a coroutine that runs the steps in order: the dependency check, analytics,
 * optionally the remote defaults, then messaging. The steps that wait for an answer leave it in a
 * shared atomic status, which the coroutine polls once a frame until it changes or the common time
 * budget is spent. Tokens and messages come through static handlers that replace a shared
 * immutable value, so the getters can read while another thread writes.
 */
#include "services/analytics/firebase_helper.h"

#include "core/debug/debug_mode.h"
#include "engine/app/device.h"
#include "engine/app/dispatcher.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::services {
namespace {

/// A value that other threads replace as a whole, and that is read the same way.
template <class T>
class SharedSlot {
 public:
  SharedSlot() = default;
  // The atomic member cannot be copied, so copying is written out by hand: it loads the pointer,
  // and both slots then share one immutable value.
  SharedSlot(const SharedSlot& other) : value(other.Load()) {}
  SharedSlot& operator=(const SharedSlot& other) {
    Store(other.Load());
    return *this;
  }
  std::shared_ptr<const T> Load() const { return value.load(); }
  void Store(std::shared_ptr<const T> replacement) { value.store(std::move(replacement)); }

 private:
  // A reader keeps its own reference to the value it loaded, so a Store in the meantime cannot
  // destroy it under the reader.
  std::atomic<std::shared_ptr<const T>> value;
};

// Both slots hold null until the first token or message arrives, so every reader has to check.
ClassWide<SharedSlot<std::string>> token;
ClassWide<SharedSlot<PushMessage>> message;

// The steps of the start-up. Each starts its part and sets its status, or the answer does.

/// The answer comes on a worker thread: it writes only `status` and the log.
void CheckDependencies(AnalyticsSdk* sdk, std::shared_ptr<AtomicStatus> status) {
  // Must come before the request: DoCheckStatus waits only while the status is Checking, and
  // setting it later could overwrite an early answer.
  FirebaseHelper::SetStatus(FirebaseStatus::Checking);
  Log::Info("[Firebase] CheckDependencies: Checking");
  if (!sdk) return;
  // The callback owns a share of the status instead of going through the component, and the inbox
  // is opened here, on the calling thread, before a worker can need it.
  sdk->CheckAndFixDependencies([field = std::move(status), inbox = Dispatcher::Open()](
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
    // The toast belongs to the user interface, so it is posted instead of shown from the worker
    // thread; the name is copied because this callback will have returned by then.
    inbox.Post([name] {
      ui::UIToast::ShowError(Fill("Could not resolve all Firebase dependencies: {0}", name));
    });
  });
}

// Finishes within the call, so nothing waits for it. Initialized is the value CanSend and SetUser
// look for; after an exception they refuse to send, while start-up still goes on to the next
// steps.
void StartAnalytics(AnalyticsSdk& sdk) {
  FirebaseHelper::AnalyticStatus = FirebaseStatus::Initialing;
  Log::Info("[Firebase] Analytics Initialing");
  try {
    sdk.SetAnalyticsCollectionEnabled(true);
    FirebaseHelper::AnalyticStatus = FirebaseStatus::Initialized;
    Log::Info("[Firebase] Analytics Initialized");
  } catch (const std::exception& error) {
    Log::Error(std::string("[Firebase] Analytics Initialized ") + error.what());
    FirebaseHelper::AnalyticStatus = FirebaseStatus::UnkownError;
  }
}

void SetRemoteDefaults(AnalyticsSdk& sdk) {
  FirebaseHelper::RemoteStatus = FirebaseStatus::Initialing;
  Log::Info("[Firebase] RemoteConfig Initialing");
  try {
    if (!FirebaseHelper::defaultRemoteConfig.empty()) {
      // The answer decides RemoteStatus. Completed is what DoFetchRemoteData waits for before it
      // fetches.
      sdk.SetDefaults(*FirebaseHelper::defaultRemoteConfig, [](const TaskResult& task) {
        FirebaseHelper::RemoteStatus =
            FirebaseHelper::LogTaskCompletion(task, "[Firebase] RemoteConfig SetDefaultsAsync");
      });
    } else {
      // Without defaults no request is made and no answer will come, so the status is set here to
      // end the wait in DoCheckStatus at once.
      FirebaseHelper::RemoteStatus = FirebaseStatus::Faulted;
      Log::Error(
          "[Firebase] RemoteConfig defaultRemoteConfig NULL or EMPTY! Please set "
          "defaultRemoteConfig befor call Init");
    }
  } catch (const std::exception& error) {
    FirebaseHelper::RemoteStatus = FirebaseStatus::Faulted;
    Log::Error(std::string("[Firebase] RemoteConfig Initialized ") + error.what());
  }
}

void SubscribeMessages(AnalyticsSdk& sdk) {
  FirebaseHelper::MessageStatus = FirebaseStatus::Initialing;
  Log::Info("[Firebase] Messaging Initialing");
  try {
    // The handlers are static functions, so the subscription does not depend on a component
    // staying alive.
    sdk.SubscribeMessaging(FirebaseHelper::OnTokenReceived, FirebaseHelper::OnMessageReceived);
    // MessageStatus follows the answer to the permission request, not the subscription above.
    sdk.RequestNotificationPermission([](const TaskResult& task) {
      FirebaseHelper::MessageStatus =
          FirebaseHelper::LogTaskCompletion(task, "[Firebase] Messaging RequestPermissionAsync");
    });
    Log::Info("[Firebase] Messaging Initialized");
  } catch (const std::exception& error) {
    FirebaseHelper::MessageStatus = FirebaseStatus::Faulted;
    Log::Error(std::string("[Firebase] Messaging Initialized ") + error.what());
  }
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
  // Loaded once into a local, so the null check and the read concern the same string even if a new
  // token arrives between them.
  const auto value = token.Load();
  return value ? *value : std::string();
}

std::shared_ptr<const PushMessage> FirebaseHelper::firebaseMessage() { return message.Load(); }

std::shared_ptr<const PushMessage::Notification> FirebaseHelper::notification() {
  const auto last = message.Load();
  if (!last || !last->notification) return nullptr;
  // The aliasing constructor points at the notification but shares ownership of the whole message,
  // which therefore lives as long as the caller holds the result.
  return {last, &*last->notification};
}

AnalyticsSdk* FirebaseHelper::Sdk() { return instance ? instance->sdk.get() : nullptr; }

void FirebaseHelper::Report(const StatusCallback& status, FirebaseStatus value) {
  // Calling an empty std::function throws, so this check is what lets callers pass no callback.
  if (status) status(value);
}

// The callback is taken by value because a coroutine outlives the call that started it, and a
// reference could dangle after the first suspension.
Routine FirebaseHelper::DoCheckStatus(StatusCallback status, bool initRemote, float timeOut) {
  if (!instance) {
    Log::Error("[Firebase] NULL");
    Report(status, FirebaseStatus::Faulted);
    co_return;
  }
  // This share keeps the service alive across the suspensions, even if the component goes away
  // meanwhile.
  const std::shared_ptr<AnalyticsSdk> sdk = instance->sdk;
  float elapsed = 0;
  // The elapsed time is never reset between steps. With a limit of 5 seconds, a check of 2 and
  // defaults of 3 leave nothing for messaging: it is still subscribed, but not waited for.
  const auto waitWhile = [&](auto&& holds) -> bool { return holds() && elapsed < timeOut; };

  CheckDependencies(sdk.get(), instance->status);
  while (waitWhile([] { return Status() == FirebaseStatus::Checking; })) {
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  // A wait that ran out leaves the status at Checking, so nothing further is started then.
  if (Status() != FirebaseStatus::Available || !sdk) co_return;

  StartAnalytics(*sdk);
  if (initRemote) {
    SetRemoteDefaults(*sdk);
    // Any result ends this wait, a failure included, and messaging is subscribed either way.
    while (waitWhile([] { return RemoteStatus.Load() == FirebaseStatus::Initialing; })) {
      co_await NextFrame();
      elapsed += Time::Delta();
    }
  }
  SubscribeMessages(*sdk);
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
        // The error text is appended after Fill, so braces in it are not read as placeholders.
        // Code 7 with the text "denied" gives "Error.7: denied"; without a code it is "Error.:
        // denied".
        Log::Error(Fill("Error.{0}: ", code) + error.text);
      }
      return FirebaseStatus::Faulted;
    case TaskResult::State::Completed:
      Log::Info(operation + " Completed");
      return FirebaseStatus::Completed;
    case TaskResult::State::Running:
      break;
  }
  // A task still running maps to Initialing, the very value the start-up loops wait on, so they
  // keep waiting.
  return FirebaseStatus::Initialing;
}

void FirebaseHelper::OnTokenReceived(const std::string& received) {
  token.Store(std::make_shared<const std::string>(received));
  Log::Info("[Firebase] On Token Received:");
}

void FirebaseHelper::OnMessageReceived(const PushMessage& received) {
  Log::Info("On Message Received");
  // Stores a copy of its own, because the reference belongs to the caller and may not outlive this
  // call.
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
    // Collected into one log entry, with a line for each pair: a key "id" with the value "5" gives
    // "Data:" and then "id: 5".
    std::string text = "Data:";
    for (const auto& [key, value] : received.data) text += "\n" + key + ": " + value;
    Log::Info(text);
  }
}

}  // namespace nutmeg::services

// Remote configuration: the fetch, and the typed getters of its values.

#include <algorithm>
#include <charconv>

#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "services/analytics/firebase_helper.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::services {
namespace {

/// Digits with at most one decimal point, and nothing else.
std::optional<float> ParsePlainDecimal(const std::string& text) {
  // Counting first narrows what from_chars would accept: "1.5" has two digits and one point and
  // passes, while "-5", "1e3", "." and "1.2.3" are refused.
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
  // A text of digits may still not fit a float; it then reads as missing, as a bad text does.
  float value = 0;
  // from_chars ignores the locale, so the point is the decimal separator on every device.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Asks for the key list on each call and searches it in order. True also implies that Sdk() is not
// null, which is why the getters below use it without a check of their own.
bool HasKey(const std::string& title) {
  const AnalyticsSdk* sdk = FirebaseHelper::Sdk();
  if (!sdk) return false;
  const auto keys = sdk->Keys();
  return keys && std::ranges::find(*keys, title) != keys->end();
}

std::string DumpOfValues(std::string text) {
  const AnalyticsSdk* sdk = FirebaseHelper::Sdk();
  if (!sdk) return text;
  // value_or returns the list by value, so the loop keeps it alive after the optional is gone;
  // without a list the text comes back unchanged.
  for (const std::string& key : sdk->Keys().value_or(std::vector<std::string>{})) {
    text += "\n" + key + ": " + sdk->Value(key).text;
  }
  return text;
}

}  // namespace

Routine FirebaseHelper::DoFetchRemoteData(StatusCallback status, int cacheExpirationHours,
                                          float timeOut) {
  Log::Info("[Firebase] DoFetchRemoteData");
  if (!instance) {
    Log::Error("[Firebase] NULL");
    Report(status, FirebaseStatus::Faulted);
    co_return;
  }
  float elapsed = 0;
  // Waits for the defaults to be set, but fetches anyway once the time is up. Both waits share one
  // budget: with a limit of 10 seconds, 4 spent here leave 6 for the fetch.
  while (elapsed < timeOut && RemoteStatus.Load() != FirebaseStatus::Completed) {
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  // Must be set before the call: FetchAsync can report at once, for example Faulted without a
  // service, and a later assignment would hide that answer and keep the loop below waiting.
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
  // Any other status was set by the callback above, which has told the caller already, so a second
  // report is avoided.
  if (RemoteStatus.Load() != FirebaseStatus::Fetching) co_return;
  // Only the caller is told here. RemoteStatus stays at Fetching until the fetch itself answers.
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
  // In debug mode the expiration passed on is zero hours, whatever the caller asked for.
  const double hours = isDebugMode() ? 0 : cacheExpirationHours;
  // The service keeps this callback, so it holds the service only weakly.
  const std::weak_ptr<AnalyticsSdk> service = instance->sdk;
  const auto fail = [status](const std::string& kind, const std::exception& error) {
    Log::Error("[Firebase] DoFetchRemoteData " + kind + ": " + error.what());
    Report(status, FirebaseStatus::UnkownError);
  };
  const auto onFetched = [status, service, fail](const TaskResult& task) {
    // Holding the service here keeps it alive while the answer is handled. If it is already gone,
    // the answer is dropped and the callback is not called.
    const std::shared_ptr<AnalyticsSdk> held = service.lock();
    if (!held) return;
    // The fetch can throw when it is started and again when its answer is handled, so both places
    // have their own handlers. SdkException is listed first because the general handler would
    // otherwise catch it too.
    try {
      AnswerFetch(*held, task, status);
    } catch (const SdkException& error) {
      fail("FirebaseException", error);
    } catch (const std::exception& error) {
      fail("Exception", error);
    }
  };
  try {
    sdk->Fetch(hours, onFetched);
  } catch (const SdkException& error) {
    fail("FirebaseException", error);
  } catch (const std::exception& error) {
    fail("Exception", error);
  }
}

void FirebaseHelper::AnswerFetch(AnalyticsSdk& service, const TaskResult& task,
                                 const StatusCallback& status) {
  if (task.state == TaskResult::State::Canceled) {
    Log::Error("Fetch canceled.");
    Report(status, FirebaseStatus::Canceled);
  } else if (task.state == TaskResult::State::Faulted) {
    Log::Error("Fetch encountered an error.");
    Report(status, FirebaseStatus::Faulted);
  } else if (task.state == TaskResult::State::Completed) {
    Log::Info("Fetch completed successfully!");
  }
  const FetchInfo info = service.LastFetchInfo();
  switch (info.status) {
    case FetchInfo::Status::Success:
      // The fetch information is copied into the callback, since the local one may be gone when
      // the activation answers. Completed is reported only from there, not for the fetch alone.
      service.Activate([status, info](const TaskResult& activation) {
        AnswerActivation(activation, info, status);
      });
      break;
    case FetchInfo::Status::Failure:
      if (info.reason == FetchInfo::Reason::Throttled) {
        Log::Error("[Firebase] DoFetchRemoteData Fetch throttled until " +
                   info.throttledEndTime.ToString());
        // A throttled fetch gives the caller the same status as one that outlasted its time; only
        // the log tells them apart.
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
      // Fetching is also the value DoFetchRemoteData waits on, so its loop goes on after this
      // report.
      Report(status, FirebaseStatus::Fetching);
      break;
  }
}

void FirebaseHelper::AnswerActivation(const TaskResult& activation, const FetchInfo& info,
                                      const StatusCallback& status) {
  // Values that were never activated are not there to be read.
  if (activation.state != TaskResult::State::Completed) {
    LogTaskCompletion(activation, "[Firebase] DoFetchRemoteData ActivateAsync");
    // The status is chosen here and the result of LogTaskCompletion left aside, because that would
    // turn a running task into Initialing; here everything but a cancellation counts as Faulted.
    Report(status, activation.state == TaskResult::State::Canceled ? FirebaseStatus::Canceled
                                                                   : FirebaseStatus::Faulted);
    return;
  }
  Log::Info(Fill("[Firebase] DoFetchRemoteData Remote data loaded and ready (last fetch time {0}).",
                 info.fetchTime.ToString()));
  Log::Info(DumpOfValues("[Firebase] DoFetchRemoteData"));
  // Reported last, so a caller that reads values on hearing Completed finds them activated.
  Report(status, FirebaseStatus::Completed);
}

std::string FirebaseHelper::RemoteGetValueString(const std::string& title) {
  return HasKey(title) ? Sdk()->Value(title).text : std::string();
}

int FirebaseHelper::RemoteGetValueInt(const std::string& title) {
  // The number returned for an absent key is an ordinary int, so a remote value of -9999 cannot be
  // told from no value.
  return HasKey(title) ? static_cast<int>(Sdk()->Value(title).integer) : missingNumber;
}

float FirebaseHelper::RemoteGetValueFloat(const std::string& title) {
  if (!HasKey(title)) return missingNumber;
  // Parsed from the text under the strict rule above: "1.5" gives 1.5, but "-1.5" gives -9999.
  return ParsePlainDecimal(Sdk()->Value(title).text).value_or(float(missingNumber));
}

std::optional<Bytes> FirebaseHelper::RemoteGetValueArray(const std::string& title) {
  if (!HasKey(title)) return std::nullopt;
  Bytes bytes = Sdk()->Value(title).bytes;
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

void FirebaseHelper::GetRemoteData() {
  // Needs analytics to have started, although it only reads remote values; otherwise it warns and
  // shares nothing.
  if (!CanSend()) return;
  ui::UIManager::Share("LogData", "LogData", DumpOfValues(""), "", "image/png", "");
}

}  // namespace nutmeg::services

/*
 * Keeps analytics, remote configuration and push messages in files of the data folder. Events are
 * appended to a log as lines of JSON. Remote values pass through three stores: `Fetch` puts a
 * checked document in `fetched` and in the cache file, `Activate` moves it to `active`, and
 * `Value` looks there first and then in `defaults`. Fetches are answered through the inbox, but
 * dependency checks, permission and advertising id are answered on a worker thread, so those
 * callbacks must be fit to run there.
 */
#include "host/local/local_analytics.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/device.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/io/files.h"

namespace nutmeg::host {
namespace {

using nlohmann::json;
using services::TaskResult;

const TaskResult completed{.state = TaskResult::State::Completed};

constexpr const char* anonymousId = "00000000-0000-0000-0000-000000000000";

std::string TextOf(const services::RemoteDefault& value) {
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  // JSON's form is short: 0.5 becomes "0.5", where `std::to_string` would give "0.500000".
  if (const auto* number = std::get_if<float>(&value)) return json(*number).dump();
  return std::get<std::string>(value);
}

/// A value of the remote document in the form in which the service keeps it: as text.
std::string TextOf(const json& value) {
  // A string is taken bare, as `dump` would put quotes round it; the number 5 becomes "5" and true
  // becomes "true".
  return value.is_string() ? value.get<std::string>() : value.dump();
}

json ValueOf(const services::EventParameter& parameter) {
  // The parameter keeps its type, so a number is logged as a number and not as text.
  return std::visit([](const auto& value) { return json(value); }, parameter.value);
}

std::string Path(const std::string& folder, const char* name) { return folder + "/" + name; }

}  // namespace

LocalAnalytics::LocalAnalytics(std::string dataFolder, std::string remoteConfigUrl)
    : folder(std::move(dataFolder)),
      remoteConfigUrl(std::move(remoteConfigUrl)),
      inbox(Dispatcher::Open()) {
  // What was fetched in an earlier launch is in use until a fetch brings news, as on a phone.
  if (const auto cache = Files::ReadText(Path(folder, cacheName))) {
    // A missing "values" or "fetchTime" counts as damage too. Since `active` may be partly filled
    // by then, it is emptied, and no mixture of old values and defaults is left.
    try {
      const json document = json::parse(*cache);
      for (const auto& [key, value] : document.at("values").items()) active[key] = TextOf(value);
      lastFetch.fetchTime =
          DateTime::Parse(document.at("fetchTime").get<std::string>()).value_or(DateTime{});
    } catch (const std::exception&) {
      Log::Error("The cache of remote values is damaged, so the defaults hold until a fetch");
      active.clear();
    }
  }
}

LocalAnalytics::~LocalAnalytics() = default;

void LocalAnalytics::OnWorker(std::function<void()> work) {
  // Finished jobs are let go only here, when the next one starts.
  std::erase_if(workers, [](const auto& job) { return job->IsDone(); });
  workers.push_back(std::make_unique<Job>(
      RealWork::Kind::Awaited, [work = std::move(work)](const std::atomic<bool>&) { work(); }));
}

void LocalAnalytics::Later(std::function<void(LocalAnalytics&)> action) {
  // Holds the object weakly: an action whose object has gone is dropped, along with any callback
  // inside it. The object has to be owned by a `std::shared_ptr` for this to work.
  inbox.Post([weak = weak_from_this(), action = std::move(action)] {
    if (const auto self = weak.lock()) action(*self);
  });
}

void LocalAnalytics::CheckAndFixDependencies(
    std::function<void(std::optional<services::DependencyStatus>)> done) {
  OnWorker([done = std::move(done)] { done(services::DependencyStatus::Available); });
}

void LocalAnalytics::Append(const std::string& line) {
  const std::string path = Path(folder, logName);
  try {
    std::error_code error;
    // For a file that does not exist, `file_size` returns the largest possible number, which
    // passes the comparison; `!error` then rules it out. A full log is moved aside, and the open
    // below starts a new one.
    if (std::filesystem::file_size(path, error) >= maxLogBytes && !error) {
      Files::Rename(path, Path(folder, olderLogName));
    }
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << line << '\n';
    // A stream records a failure in its state instead of throwing, so a file that cannot be opened
    // is turned into an exception here. It ends as a line in the log and does not reach the game.
    if (!file) throw std::runtime_error("cannot write " + std::string(logName));
  } catch (const std::exception& failure) {
    Log::Error(std::string("Analytics: ") + failure.what());
  }
}

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<services::EventParameter>& parameters) {
  if (!collecting) return;
  json values = json::object();
  for (const auto& parameter : parameters) values[parameter.name] = ValueOf(parameter);
  // Without an indent, `dump` writes no line breaks and escapes those inside strings, so each
  // event stays on one line.
  Append(json{{"time", Time::UtcNow().ToString()}, {"event", name}, {"parameters", values}}.dump());
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (!collecting) return;
  Append(
      json{{"time", Time::UtcNow().ToString()}, {"userProperty", name}, {"value", value}}.dump());
}

void LocalAnalytics::SetUserId(const std::string& id) {
  if (!collecting) return;
  Append(json{{"time", Time::UtcNow().ToString()}, {"userId", id}}.dump());
}

void LocalAnalytics::SetDefaults(const std::map<std::string, services::RemoteDefault>& values,
                                 services::TaskDone done) {
  // Replaces the earlier defaults as a whole rather than adding to them, and answers before
  // returning.
  defaults = values;
  done(completed);
}

void LocalAnalytics::Fetch(double cacheExpirationHours, services::TaskDone done) {
  // With 12 hours allowed, the limit is 43200 s, so values fetched 10 hours (36000 s) ago are
  // still fresh. An expiration of 0 asks for a new fetch, as does having no active values.
  const bool fresh = !active.empty() && cacheExpirationHours > 0 &&
                     Time::UtcNow() - lastFetch.fetchTime < cacheExpirationHours * 3600;
  if (remoteConfigUrl.empty() || fresh) {
    // Nothing to ask: what is in use stands.
    Later([done = std::move(done), fresh](LocalAnalytics& self) {
      // Fresh values keep their old time, so that repeated fetches do not put off their expiry.
      if (!fresh) self.lastFetch.fetchTime = Time::UtcNow();
      // An `Activate` after this finds a fetched set, equal to the one in use.
      self.fetched = self.active;
      self.lastFetch.status = services::FetchInfo::Status::Success;
      self.lastFetch.reason = services::FetchInfo::Reason::None;
      done(completed);
    });
    return;
  }
  lastFetch.status = services::FetchInfo::Status::Pending;
  // Each fetch follows its own transfer, so one that overlaps another is answered too.
  auto transfer = std::make_shared<WebRequest>(remoteConfigUrl);
  Later(
      [transfer, done = std::move(done)](LocalAnalytics& self) { self.PollFetch(transfer, done); });
}

void LocalAnalytics::PollFetch(std::shared_ptr<WebRequest> transfer, services::TaskDone done) {
  // Posts itself again until the transfer ends, so nothing blocks meanwhile. The captured pointer
  // keeps the transfer alive between polls.
  if (!transfer->IsDone()) {
    Later([transfer, done = std::move(done)](LocalAnalytics& self) {
      self.PollFetch(transfer, done);
    });
    return;
  }
  if (!transfer->Error().empty()) return FailFetch(transfer->Error(), std::move(done));
  TakeFetched(transfer->BodyText(), std::move(done));
}

void LocalAnalytics::TakeFetched(const std::string& body, services::TaskDone done) {
  // Gathered apart from `fetched`, so a bad document changes nothing: in {"a": 1, "b": [2]} the
  // array is refused, and "a" is not taken either.
  Values values;
  try {
    const json document = json::parse(body);
    if (!document.is_object()) throw std::invalid_argument("it is not a JSON object");
    for (const auto& [key, value] : document.items()) {
      if (value.is_object() || value.is_array()) {
        throw std::invalid_argument("\"" + key + "\" is not a plain value");
      }
      values[key] = TextOf(value);
    }
  } catch (const std::exception& error) {
    const bool notJson = dynamic_cast<const json::exception*>(&error) != nullptr;
    return FailFetch(std::string("the remote document is not valid: ") +
                         (notJson ? "it is not JSON" : error.what()),
                     std::move(done));
  }
  fetched = values;
  // The whole record is replaced, which also clears the reason left by an earlier failure.
  lastFetch = {.status = services::FetchInfo::Status::Success, .fetchTime = Time::UtcNow()};
  try {
    json cached = {{"fetchTime", lastFetch.fetchTime.ToString()}, {"values", values}};
    // Written at the fetch and not at activation, so the next launch starts with these values even
    // if `Activate` is not called in this one. If writing fails, the fetch still counts as
    // completed, with the values in memory.
    Files::Write(Path(folder, cacheName), cached.dump(2));
  } catch (const std::exception& error) {
    Log::Error(std::string("The remote values cannot be cached: ") + error.what());
  }
  done(completed);
}

void LocalAnalytics::FailFetch(const std::string& why, services::TaskDone done) {
  Log::Error("Remote configuration: " + why);
  // The time of the last success and any values already fetched stay as they were, so a failure
  // does not make old values look fresh.
  lastFetch.status = services::FetchInfo::Status::Failure;
  lastFetch.reason = services::FetchInfo::Reason::Error;
  done({.state = TaskResult::State::Faulted, .errors = {{.text = why}}});
}

void LocalAnalytics::Activate(services::TaskDone done) {
  // Taking the set leaves `fetched` empty, so a second call without a new fetch keeps the active
  // values and still completes.
  if (fetched) active = *std::exchange(fetched, std::nullopt);
  done(completed);
}

std::optional<std::vector<std::string>> LocalAnalytics::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : defaults) keys.push_back(key);
  for (const auto& [key, value] : active) {
    // Keys in both stores are listed once: defaults a and b with active b and c give a, b, c.
    if (!defaults.contains(key)) keys.push_back(key);
  }
  return keys;
}

services::RemoteValue LocalAnalytics::Value(const std::string& key) const {
  services::RemoteValue value;
  // An active value hides the default, even when it is empty text. A key in neither store gives
  // empty text and the integer 0.
  if (const auto found = active.find(key); found != active.end()) {
    value.text = found->second;
  } else if (const auto fallback = defaults.find(key); fallback != defaults.end()) {
    value.text = TextOf(fallback->second);
  }
  try {
    std::size_t used = 0;
    // Reads the leading whole number, so "3.7" gives 3 and "12 coins" gives 12. Text without one,
    // such as "true", or a number out of range throws and gives 0.
    value.integer = std::stoll(value.text, &used);
  } catch (const std::exception&) {
    value.integer = 0;
  }
  value.bytes.assign(value.text.begin(), value.text.end());
  return value;
}

void LocalAnalytics::SubscribeMessaging(
    std::function<void(const std::string&)> onToken,
    std::function<void(const services::PushMessage&)> onMessage) {
  if (onToken) onToken("local-" + Device::Info().uniqueId);
  // The push file is looked at only here, so a message placed later waits for the next
  // subscription.
  if (onMessage) DeliverPush(onMessage);
}

void LocalAnalytics::DeliverPush(
    const std::function<void(const services::PushMessage&)>& onMessage) {
  const std::string path = Path(folder, pushName);
  const std::optional<std::string> text = Files::ReadText(path);
  if (!text) return;
  services::PushMessage message;
  try {
    const json document = json::parse(*text);
    if (!document.is_object()) throw std::invalid_argument("it is not a JSON object");
    const std::string title = document.value("title", "");
    const std::string body = document.value("body", "");
    // With neither a title nor a body, the message carries data alone and `notification` stays
    // unset.
    if (!title.empty() || !body.empty()) message.notification = {.title = title, .body = body};
    const json data = document.value("data", json::object());
    // A missing "data" has become an empty object by now, so only one of another type is refused.
    if (!data.is_object()) throw std::invalid_argument("\"data\" is not an object");
    for (const auto& [key, value] : data.items()) message.data[key] = TextOf(value);
    message.from = "local";
  } catch (const std::exception& error) {
    const bool notJson = dynamic_cast<const json::exception*>(&error) != nullptr;
    Log::Error(std::string("push.json is not a push message, so none is delivered: ") +
               (notJson ? "it is not JSON" : error.what()));
    // The file stays where it is, so the same complaint comes back at the next subscription until
    // it is corrected or removed.
    return;
  }
  // Delivered once: the message is gone from the device once it has arrived.
  try {
    Files::Remove(path);
  } catch (const std::exception& error) {
    Log::Error(std::string("push.json cannot be removed, so it comes again: ") + error.what());
  }
  // Called after the removal, so a handler that subscribes again does not get the same message
  // twice, and outside the `try` blocks, so its own exceptions are not taken for a damaged file.
  onMessage(message);
}

void LocalAnalytics::RequestNotificationPermission(services::TaskDone done) {
  OnWorker([done = std::move(done)] { done(completed); });
}

void LocalAnalytics::RequestAdvertisingId(AdvertisingIdDone done) {
  OnWorker([done = std::move(done)] { done(anonymousId, false, ""); });
}

}  // namespace nutmeg::host

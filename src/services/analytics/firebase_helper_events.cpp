// Sending: events and user properties.

#include <algorithm>

#include "core/debug/debug_mode.h"
#include "data/store/data_manager.h"
#include "engine/app/device.h"
#include "engine/app/dispatcher.h"
#include "engine/base/log.h"
#include "services/analytics/firebase_helper.h"

namespace nutmeg::services {
namespace {

std::string StatusName(FirebaseStatus status) { return std::string(core::NameOf(status)); }

// Changes ASCII letters only and ignores the locale, so the bytes of other UTF-8 characters pass
// through untouched.
char Lower(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string LowerCase(std::string text) {
  std::ranges::transform(text, text.begin(), Lower);
  return text;
}

bool IsWordCharacter(char letter) {
  // std::isalnum is undefined for negative values, which a plain char can hold, hence the cast.
  // Bytes from 0x80 up count as word characters, so a capital after an accented letter also starts
  // a new word in EncodeText.
  const auto byte = static_cast<unsigned char>(letter);
  return std::isalnum(byte) || letter == '_' || byte >= 0x80;
}

EventParameter Encode(const std::string& name, const FirebaseHelper::EventValue& value) {
  // The value starts as the empty text, and at most one of the checks below matches, so a kind
  // without a check keeps it. The pair "Level" and int 7 becomes "level" with a 64-bit 7.
  EventParameter parameter{.name = LowerCase(name), .value = std::string()};
  // Widening keeps the float's own rounding: 0.1f arrives as about 0.100000001, not as 0.1.
  if (const auto* number = std::get_if<float>(&value)) parameter.value = double(*number);
  if (const auto* number = std::get_if<int>(&value)) parameter.value = std::int64_t(*number);
  if (const auto* number = std::get_if<std::int64_t>(&value)) parameter.value = *number;
  if (const auto* text = std::get_if<std::string>(&value)) {
    parameter.value = FirebaseHelper::EncodeText(*text);
  }
  return parameter;
}

}  // namespace

// Says nothing about the service pointer, which may still be null in an existing component;
// callers check Sdk() themselves.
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
  // A text with an underscore counts as already encoded and keeps its capitals: "Boss_Fight" stays
  // as it is.
  if (text.find('_') != std::string::npos) return text;
  std::string encoded;
  encoded.reserve(text.size() + 4);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    // Compares with the character before it in the source text, not in the result. "BossFight"
    // becomes "boss_fight", "HPMax" becomes "h_p_max", and "Boss Fight" becomes "boss fight",
    // since a space is no word character.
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
  // Comes after the other checks, so their warnings still appear in debug mode.
  if (isDebugMode()) return;
  try {
    const std::string name = LowerCase(eventName.substr(0, maxEventNameLength));
    std::vector<EventParameter> sent;
    if (parameters) {
      // The dictionary is a list of pairs, so the order and any repeated keys are passed on as
      // given.
      for (const auto& [key, value] : *parameters) sent.push_back(Encode(key, value));
    }
    if (AnalyticsSdk* sdk = Sdk()) sdk->LogEvent(name, sent);
    Log::Info("[Firebase] LogEvent: " + name);
  } catch (const std::exception& error) {
    Log::Error(std::string("[Firebase] LogEvent: ") + error.what());
  }
}

// Unlike LogEvent, this passes the title and text on unchanged, without lower-casing, cutting or
// EncodeText, and does not look at debug mode.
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
  // The user is only tested for null; the value itself comes from the stage data, and the empty
  // list is ruled out before FavoriteId is asked.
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
  // The inbox is opened before the request, on the calling thread, and moved into the callback so
  // that the answer can be posted from wherever it arrives.
  sdk->RequestAdvertisingId([inbox = Dispatcher::Open()](const std::string& advertisingId,
                                                         bool trackingEnabled,
                                                         const std::string& error) {
    Log::Info("[Firebase] advertising id: " + advertisingId +
              " tracking: " + (trackingEnabled ? "True" : "False") + " error: " + error);
    // What follows touches the game, so it runs on the main thread.
    inbox.Post([advertisingId] {
      // An empty id skips only this hook; the property and the event below are still handed on.
      if (!advertisingId.empty() && onAdvertisingId) onAdvertisingId(advertisingId);
      SetUser("advertising_id", std::optional<std::string>(advertisingId));
      LogEvent("advertising_id", EventDictionary{{"id", advertisingId}});
      core::DebugMode::Log("advertising_id: " + advertisingId);
    });
  });
}

// Goes straight to the service, past LogEvent, so neither its name handling nor its debug-mode
// check applies. The level is widened to 64 bits, as Encode does for an int.
void FirebaseHelper::LogLevelUp(int level) {
  if (!CanSend()) return;
  if (AnalyticsSdk* sdk = Sdk()) {
    sdk->LogEvent("level_up", {{.name = "level", .value = std::int64_t(level)}});
  }
}

void FirebaseHelper::LogEarnVirtualCurrency(int value, const std::string& name) {
  if (!CanSend()) return;
  if (AnalyticsSdk* sdk = Sdk()) {
    // The currency name is sent exactly as given: "GoldCoin" stays "GoldCoin", where LogEvent
    // would make it "gold_coin".
    sdk->LogEvent("earn_virtual_currency", {{.name = "value", .value = std::int64_t(value)},
                                            {.name = "virtual_currency_name", .value = name}});
  }
}

void FirebaseHelper::LogSpendVirtualCurrency(int value, const std::string& name) {
  if (!CanSend()) return;
  if (AnalyticsSdk* sdk = Sdk()) {
    // The amount is passed with the sign the caller gave it; the event name alone marks it as
    // spending.
    sdk->LogEvent("spend_virtual_currency", {{.name = "value", .value = std::int64_t(value)},
                                             {.name = "virtual_currency_name", .value = name}});
  }
}

}  // namespace nutmeg::services

#include "host/local/services_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"

namespace nutmeg::host {
namespace {

LocalAds AdsOf(const std::string& word) {
  if (word == "rewarded") return LocalAds::Rewarded;
  if (word == "all") return LocalAds::All;
  if (word == "none") return LocalAds::None;
  if (word == "fail") return LocalAds::Fail;
  throw std::invalid_argument("\"ads\" is \"" + word + "\", not rewarded, all, none or fail");
}

std::string TextOf(const nlohmann::json& document, const char* key) {
  const auto found = document.find(key);
  if (found == document.end()) return {};
  if (!found->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is no text");
  return found->get<std::string>();
}

/// An http or https address, or nothing when the key is absent.
std::string AddressOf(const nlohmann::json& document, const char* key) {
  std::string address = TextOf(document, key);
  if (!address.empty() && !IsWebAddress(address)) {
    throw std::invalid_argument(std::string("\"") + key + "\" is not an http or https address");
  }
  return address;
}

/// Sets an address that the file gives, and keeps the default otherwise.
void TakeAddress(const nlohmann::json& document, const char* key, std::string& setting) {
  if (std::string address = AddressOf(document, key); !address.empty()) {
    setting = std::move(address);
  }
}

}  // namespace

ServicesConfig ServicesConfig::Parse(const std::string& text) {
  const nlohmann::json document = nlohmann::json::parse(text);
  if (!document.is_object()) throw std::invalid_argument("it is not a JSON object");
  ServicesConfig config;
  if (const std::string ads = TextOf(document, "ads"); !ads.empty()) config.ads = AdsOf(ads);
  config.remoteConfigUrl = AddressOf(document, "remoteConfigUrl");
  config.settings.adAppKey = TextOf(document, "adAppKey");
  config.settings.appOpenUnitId = TextOf(document, "appOpenUnitId");
  config.settings.leaderboardId = TextOf(document, "leaderboardId");
  TakeAddress(document, "storeHostAndroid", config.settings.storeHostAndroid);
  TakeAddress(document, "storeHostIOS", config.settings.storeHostIOS);
  TakeAddress(document, "studioUrl", config.settings.studioUrl);
  return config;
}

ServicesConfig ServicesConfig::Read(const std::string& dataFolder) {
  const std::string path = dataFolder + "/" + fileName;
  const std::optional<std::string> text = Files::ReadText(path);
  if (!text) return {};
  try {
    return Parse(*text);
  } catch (const std::exception& error) {
    // The message never quotes the file, which may hold keys.
    Log::Error(
        std::string("services.json is not valid, so the services take their defaults: ") +
        (dynamic_cast<const nlohmann::json::exception*>(&error) ? "it is not JSON" : error.what()));
    return {};
  }
}

}  // namespace nutmeg::host

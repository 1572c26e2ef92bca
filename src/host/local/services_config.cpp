#include "host/local/services_config.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/base/text.h"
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

bool IsHostLetter(char letter) {
  return std::isalnum(static_cast<unsigned char>(letter)) || letter == '.' || letter == '-';
}

bool IsDigit(char letter) { return std::isdigit(static_cast<unsigned char>(letter)); }

/// "http://" or "https://", a host of letters, digits, dots and hyphens, and an optional port.
bool IsSchemeAndHost(std::string_view address) {
  const std::size_t schemeEnd = address.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  const std::string scheme = ToLower(address.substr(0, schemeEnd));
  if (scheme != "http" && scheme != "https") return false;
  std::string_view host = address.substr(schemeEnd + 3);
  if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
    const std::string_view port = host.substr(colon + 1);
    if (port.empty() || !std::ranges::all_of(port, IsDigit)) return false;
    host = host.substr(0, colon);
  }
  return !host.empty() && std::ranges::all_of(host, IsHostLetter);
}

/// Sets a store's scheme and host, without a path, that the file gives; keeps the default
/// otherwise. The store's page is found by adding its path to it.
void TakeStoreHost(const nlohmann::json& document, const char* key, std::string& setting) {
  std::string host = TextOf(document, key);
  if (host.empty()) return;
  if (!IsSchemeAndHost(host)) {
    throw std::invalid_argument(std::string("\"") + key +
                                "\" is not an http or https scheme and host, without a slash");
  }
  setting = std::move(host);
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
  TakeStoreHost(document, "storeHostAndroid", config.settings.storeHostAndroid);
  TakeStoreHost(document, "storeHostIOS", config.settings.storeHostIOS);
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

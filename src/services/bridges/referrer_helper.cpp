/*
 * Reads the install referrer's campaign fields from the Android library and keeps the last record
 * that parsed. GetJson fetches, unescapes and parses the answer, then replaces the shared utmInfo.
 * OnMessage is a separate path that only passes received text to listeners and leaves utmInfo
 * alone.
 */
#include "services/bridges/referrer_helper.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/io/web_request.h"

namespace nutmeg::services {
namespace {

// A missing field and one that is not a string both give nullopt, so a number such as 5 counts as
// absent instead of throwing.
std::optional<std::string> TextField(const nlohmann::json& json, const char* name) {
  const auto found = json.find(name);
  if (found == json.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

// Each failure path returns the record already held, so a filled result does not prove that this
// call succeeded.
std::optional<UtmInfo> ReferrerHelper::GetJson() {
  AndroidLibrary* android = ajc.Handle();
  if (!android || !instance) return utmInfo;
  try {
    const std::string answer = android->ReferrerJson();
    if (answer.empty()) {
      Log::Error("Referrer GetJson NULL");
      return utmInfo;
    }
    const std::string text = UnescapeUrl(answer);
    Log::Info("Referrer GetJson: \n" + text);
    const nlohmann::json json = nlohmann::json::parse(text);
    // Valid JSON such as an array has no named fields. Throwing sends it to the handler below,
    // which logs it and keeps the earlier record.
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    // The record is replaced as a whole, so a field missing from the new answer becomes absent and
    // does not keep its earlier value.
    utmInfo = UtmInfo{.utmSource = TextField(json, "utmSource"),
                      .utmMedium = TextField(json, "utmMedium"),
                      .utmTerm = TextField(json, "utmTerm"),
                      .utmContent = TextField(json, "utmContent"),
                      .utmCampaign = TextField(json, "utmCampaign")};
  } catch (const std::exception& error) {
    Log::Error(std::string("Referrer GetJson ") + error.what());
  }
  return utmInfo;
}

void ReferrerHelper::Test() {
  AndroidLibrary* android = ajc.Handle();
  if (!android || !instance) return;
  android->ReferrerTest(sampleReferrer);
  // The returned record is dropped here; what remains of the call is the updated utmInfo and the
  // log.
  GetJson();
}

void ReferrerHelper::OnReceive(const std::string& data) {
  if (OnReceived.HasListeners()) OnReceived(data);
  Log::Info("[RefererHelper] " + data);
}

void ReferrerHelper::OnMessage(std::string_view message, std::string_view text) {
  if (message == "OnReceive") OnReceive(std::string(text));
}

}  // namespace nutmeg::services

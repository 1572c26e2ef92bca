#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/bridges/plugin_helper.h"

namespace nutmeg::services {

/// The install referrer's campaign fields; each is absent when the referrer lacks it.
struct UtmInfo {
  std::optional<std::string> utmSource, utmMedium, utmTerm, utmContent, utmCampaign;
};

/// Reads the install referrer through the library.
class ReferrerHelper final : public Component {
 public:
  static inline const char* javaClass = AndroidLibrary::referrerClass;
  static inline ClassWide<Ref<ReferrerHelper>> instance;
  static inline ClassWide<Event<const std::string&>> OnReceived;
  /// The record of the last referrer that parsed.
  static inline ClassWide<std::optional<UtmInfo>> utmInfo;

  /// A sample referrer, for `Test`.
  static constexpr const char* sampleReferrer =
      "utm_source%3Dstore%26utm_medium%3Dcpc%26utm_term%3Dfootball%2Bsongs%26utm_content%3Dbanner"
      "%26utm_campaign%3Dspring_match%26anid%3Dsample";

  static std::optional<UtmInfo> GetJson();
  void Test();
  void OnReceive(const std::string& data);

 protected:
  void OnCreate() override { instance = this; }
  void OnMessage(std::string_view message, std::string_view text) override;

 private:
  static inline LibraryClass ajc{AndroidLibrary::referrerClass};
};

}  // namespace nutmeg::services

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/base.h"

namespace nutmeg::engine {

/// Small values that are kept between launches, in the data folder. A key holds one value of one
/// kind; asked for as another kind it gives the fallback. Changes are written by `Save`, and when
/// the game is paused or quits.
class Preferences {
 public:
  static constexpr std::string_view fileName = "preferences.json";

  static bool Has(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, std::string fallback = {});

  static void SetInt(const std::string& key, int value);
  /// A value that is not finite is not stored.
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, std::string value);
  static void Delete(const std::string& key);
  static void DeleteAll();

  /// A failure is logged, and the next call tries again.
  static void Save();

  using Values = std::map<std::string, std::variant<int, float, std::string>>;
  /// The values in a file's text; nothing when it is damaged.
  static std::optional<Values> Parse(std::string_view text);
};

}  // namespace nutmeg::engine

/*
 * Converts records to and from JSON by walking their `Fields`. `Reader` fills a record in place
 * from a parsed document, with an overload for each kind of field, and reports by its result
 * whether the kind matched. `Writer` builds an ordered document, so fields come out in the order
 * in which the record lists them. On both sides the overloads call one another for nested records
 * and lists.
 */
#include "data/serial/record_json.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/catalogue/cloud_stages.h"
#include "data/localization/localization_data.h"
#include "data/records/game_config.h"
#include "data/serial/record_traits.h"
#include "engine/base/log.h"
#include "engine/io/resources.h"

namespace nutmeg::data {
namespace {

// An ordered document searches its keys one by one, which is too slow for text from the network.
using Input = nlohmann::json;
using Output = nlohmann::ordered_json;

/// Each `Read` says whether the value was of the field's type.
struct Reader {
  static bool Read(const Input& json, bool& value) {
    if (json.is_boolean()) value = json;
    return json.is_boolean();
  }

  static bool Read(const Input& json, std::string& value) {
    if (json.is_string()) value = json;
    return json.is_string();
  }

  template <class Number>
    requires std::is_arithmetic_v<Number>
  static bool Read(const Input& json, Number& value) {
    if (!json.is_number()) return false;
    const auto number = json.get<double>();
    // 2^63 is what the largest 64-bit number becomes as a double, and does not fit.
    const double limit = std::min(static_cast<double>(std::numeric_limits<Number>::max()),
                                  std::nextafter(0x1p63, 0.0));
    // Casting a number outside the range of the target is undefined, so it is refused first.
    if (std::abs(number) > limit) return false;
    // A fraction is cut off, so 2.7 becomes 2 in an integer field.
    value = static_cast<Number>(number);
    return true;
  }

  template <Enum Kind>
  static bool Read(const Input& json, Kind& value) {
    int number = 0;
    if (!Read(json, number)) return false;
    value = static_cast<Kind>(number);
    return true;
  }

  template <Record T>
  static bool Read(const Input& json, T& record) {
    if (!json.is_object()) return false;
    T::Fields(record, [&](const char* name, auto& field) {
      const auto member = json.find(name);
      // A field that is absent or null keeps its value without a warning.
      if (member == json.end() || member->is_null() || Read(*member, field)) return;
      Log::Warning(fmt::format("[Json] \"{}\" has a value of the wrong type", name));
    });
    // Bad fields have been logged by now and do not make the record itself fail.
    return true;
  }

  template <Record T>
  static bool Read(const Input& json, std::shared_ptr<T>& record) {
    // An existing record is filled rather than replaced, so its values serve as defaults.
    if (!record) record = std::make_shared<T>();
    return Read(json, *record);
  }

  template <class Item>
  static bool Read(const Input& json, std::vector<Item>& list) {
    if (!json.is_array()) return false;
    list.clear();
    for (const Input& element : json) {
      Item item{};
      if (Read(element, item)) list.push_back(std::move(item));
    }
    // Elements that fail are dropped and the rest stay: [1, "x", 3] read as numbers leaves 1 and
    // 3, and the false result makes a calling record log the field.
    return list.size() == json.size();
  }
};

struct Writer {
  template <class Value>
  Output Write(const Value& value) const {
    return value;
  }

  /// By way of its shortest text, so that 0.6 is not written as 0.6000000238418579.
  Output Write(float value) const {
    // JSON has no infinity or NaN, so those become null.
    return std::isfinite(value) ? Output::parse(fmt::format("{}", value)) : Output();
  }

  template <Record T>
  Output Write(const T& record) const {
    Output json = WriteFields(record);
    if (style == JsonStyle::Brief) {
      const Output fresh = WriteFields(T());
      for (const auto& [name, value] : fresh.items()) {
        // The value must be blank in a new record too. If a field starts at 5, a 0 in it stays in
        // the text, or reading it back would give 5.
        if (IsBlank(value) && json[name] == value) json.erase(name);
      }
    }
    return json;
  }

  template <class T>
  Output Write(const std::shared_ptr<T>& record) const {
    return record ? Write(*record) : Output();
  }

  template <class Item>
  Output Write(const std::vector<Item>& list) const {
    Output json = Output::array();
    for (const Item& item : list) json.push_back(Write(item));
    return json;
  }

  template <Record T>
  Output WriteFields(const T& record) const {
    Output json = Output::object();
    T::Fields(record, [&](const char* name, const auto& field) { json[name] = Write(field); });
    return json;
  }

  static bool IsBlank(const Output& value) {
    // `empty` is true for null, [] and {} but not for an empty string, which has its own test.
    return value == 0 || value == false || value == "" || value.empty();
  }

  JsonStyle style;
};

}  // namespace

template <class T>
void ReadJson(std::string_view text, T& record) {
  if (!Reader::Read(Input::parse(text), record)) {
    throw std::runtime_error("the document is not a JSON object");
  }
}

template <class T>
std::string ToJson(const T& record, JsonStyle style) {
  // Bytes that are not valid UTF-8 come out as the replacement character, where `dump` would
  // otherwise throw.
  return Writer{style}.Write(record).dump(2, ' ', false, Output::error_handler_t::replace) + "\n";
}

std::string ReadAssetText(std::string_view resourceName) {
  std::optional<std::string> text = Resources::ReadText(resourceName);
  if (!text) throw std::runtime_error(fmt::format("the asset {} is missing", resourceName));
  return std::move(*text);
}

#define NUTMEG_JSON_RECORD(T)                   \
  template void ReadJson(std::string_view, T&); \
  template std::string ToJson(const T&, JsonStyle)

NUTMEG_JSON_RECORD(ConfigData);
NUTMEG_JSON_RECORD(StageDatas);
NUTMEG_JSON_RECORD(BallDatas);
NUTMEG_JSON_RECORD(CharacterDatas);
NUTMEG_JSON_RECORD(ThemeDatas);
NUTMEG_JSON_RECORD(CloudStages);
NUTMEG_JSON_RECORD(LocalizationData);

}  // namespace nutmeg::data

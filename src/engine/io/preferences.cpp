/*
 * Keeps a map of small values in memory, filled from a JSON file on first use and written back by
 * `Save`. The getters, the setters and `Delete` reach the map through `Stored`, which loads it
 * when needed. Whatever alters the map sets `changed`, without which `Save` does nothing.
 */
#include "engine/io/preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/class_wide.h"
#include "engine/base/log.h"
#include "engine/io/files.h"

namespace nutmeg::engine {
namespace {

using Value = Preferences::Values::mapped_type;

// Empty means not loaded yet. A loaded map without entries is something else and is not read
// again.
ClassWide<std::optional<Preferences::Values>> loaded;
ClassWide<bool> changed;

Preferences::Values Load() {
  const auto text = Files::ReadText(Files::InDataFolder(Preferences::fileName));
  if (!text) return {};
  if (auto values = Preferences::Parse(*text)) return *values;
  Log::Warning("The preferences file is damaged; the defaults are used.");
  // The damaged file stays on the disk until a later change is saved over it.
  return {};
}

Preferences::Values& Stored() {
  if (!loaded) loaded = Load();
  return *loaded;
}

template <class T>
T Get(const std::string& key, T fallback) {
  const auto entry = Stored().find(key);
  // Null for another kind as well: an int 3 asked for as a float gives the fallback, not 3.0.
  const T* value = entry == Stored().end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

void Set(const std::string& key, const Value& value) {
  const auto [entry, isNew] = Stored().try_emplace(key, value);
  // Setting an equal value again causes no write. Int 1 and float 1 are not equal, because the
  // variant compares the kind first.
  if (!isNew && entry->second == value) return;
  entry->second = value;
  changed = true;
}

template <class Number>
bool Fits(const nlohmann::json& number) {
  const double value = number.get<double>();
  // A double holds the limits of both kinds exactly. 2147483648 is one too many for an int, so it
  // does not fit. `lowest` is needed because `min` of a float is a tiny positive number.
  return value >= std::numeric_limits<Number>::lowest() &&
         value <= std::numeric_limits<Number>::max();
}

}  // namespace

bool Preferences::Has(const std::string& key) { return Stored().contains(key); }

int Preferences::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(const std::string& key, std::string fallback) {
  return Get(key, std::move(fallback));
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }

void Preferences::SetFloat(const std::string& key, float value) {
  if (std::isfinite(value)) Set(key, value);
}

void Preferences::SetString(const std::string& key, std::string value) {
  Set(key, std::move(value));
}

void Preferences::Delete(const std::string& key) {
  if (Stored().erase(key)) changed = true;
}

void Preferences::DeleteAll() {
  // Replaced without loading, as the file's values would be dropped anyway.
  loaded = Values();
  changed = true;
}

void Preferences::Save() {
  if (!changed) return;
  // Starts as an object, so that an empty map is written as "{}". A null document would be refused
  // by `Parse`.
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : Stored()) {
    std::visit([&](const auto& held) { document[key] = held; }, value);
  }
  try {
    Files::Write(Files::InDataFolder(fileName),
                 document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    changed = false;
  } catch (const std::system_error& error) {
    Log::Error(std::string("The preferences could not be saved: ") + error.what());
  }
}

std::optional<Preferences::Values> Preferences::Parse(std::string_view text) {
  // Without exceptions, broken text gives a discarded value, which is no object and is refused by
  // the same check.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) return {};
  Values values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_integer() && Fits<int>(value)) {
      values[key] = value.get<int>();
    } else if (value.is_number_float() && Fits<float>(value)) {
      // A float 2 is written as "2.0", so it comes back as a float and not as an int.
      values[key] = value.get<float>();
    } else {
      // One value of another type or out of range makes the whole file count as damaged.
      return {};
    }
  }
  return values;
}

}  // namespace nutmeg::engine

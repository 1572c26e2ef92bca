/*
 * Describes a language file as a list of key and text pairs, with Fields giving each member's name
 * for the JSON.
 */
#pragma once

#include <string>
#include <vector>

namespace nutmeg::data {

struct LocalizationItem {
  std::string key;
  std::string value;

  static void Fields(auto& self, auto&& field) {
    field("key", self.key);
    field("value", self.value);
  }
};

/// A language file.
struct LocalizationData {
  std::vector<LocalizationItem> items;

  static void Fields(auto& self, auto&& field) { field("items", self.items); }
};

}  // namespace nutmeg::data

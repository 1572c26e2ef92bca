#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/base.h"

// Records as JSON: fields by their names, enums as numbers. These templates exist for the records
// that record_json.cpp lists.
namespace nutmeg::data {

/// Fills the fields that the document names. One of the wrong type is logged and keeps its value.
/// Throws when the text is not a JSON object.
template <class T>
void ReadJson(std::string_view text, T& record);

enum class JsonStyle {
  Full,
  Brief,  ///< Without the fields that are zero, false or empty, as they are in a new record.
};

/// Indented, with a closing line break.
template <class T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::Full);

/// Throws when the resource is missing.
std::string ReadAssetText(std::string_view resourceName);

/// The built-in asset `T::resourceName`. Throws when it is missing or is not JSON.
template <class T>
std::shared_ptr<T> LoadAsset() {
  auto asset = std::make_shared<T>();
  ReadJson(ReadAssetText(T::resourceName), *asset);
  return asset;
}

}  // namespace nutmeg::data

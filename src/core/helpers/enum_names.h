#pragma once

#include <span>
#include <string_view>

#include "engine/base/base.h"

namespace nutmeg::core {

template <class Enum>
struct EnumEntry {
  Enum value;
  std::string_view name;
};

template <class Enum>
using EnumTable = std::span<const EnumEntry<Enum>>;

/// An enum with a function `EnumTable<Enum> EnumEntries(Enum)` beside it, listing its members.
template <class Enum>
concept NamedEnum = requires(Enum value) { EnumEntries(value); };

/// The member's name as it is written in the code; empty for a value that is no member.
template <NamedEnum Enum>
std::string_view NameOf(Enum value) {
  for (const auto& entry : EnumEntries(value)) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace nutmeg::core

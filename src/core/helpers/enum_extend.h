#pragma once

#include <stdexcept>

#include "core/helpers/enum_names.h"
#include "engine/base/text.h"

namespace nutmeg::core {

struct EnumExtend {
  /// The member of that name, in any case. Throws `std::invalid_argument` when there is none.
  template <NamedEnum Enum>
  static Enum ToEnum(std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const auto& entry : EnumEntries(Enum{})) {
      if (ToLower(entry.name) == wanted) return entry.value;
    }
    throw std::invalid_argument("No value is named '" + std::string(name) + "'.");
  }
};

}  // namespace nutmeg::core

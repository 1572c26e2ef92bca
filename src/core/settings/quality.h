#pragma once

#include "core/helpers/enum_names.h"

namespace nutmeg::core {

// `QualityManager` stores these numbers as the player's preference, so renumbering would change
// saved choices.
enum class Quality { Unknown = -1, Low, Normal, High, Ultra };

EnumTable<Quality> EnumEntries(Quality);

}  // namespace nutmeg::core

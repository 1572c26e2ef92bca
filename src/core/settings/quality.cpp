/*
 * Pairs each quality level with its name, in static storage that outlives the call.
 */
#include "core/settings/quality.h"

namespace nutmeg::core {

EnumTable<Quality> EnumEntries(Quality) {
  using enum Quality;
  static constexpr EnumEntry<Quality> entries[] = {
      {Unknown, "Unknown"}, {Low, "Low"}, {Normal, "Normal"}, {High, "High"}, {Ultra, "Ultra"}};
  return entries;
}

}  // namespace nutmeg::core

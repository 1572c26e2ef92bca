/*
 * Names note types from a table indexed by enum value, so both must keep the same order; the range
 * check keeps -1, 98 and 99 out.
 */
#include "music/chart/note_data.h"

namespace nutmeg::music {

std::string_view ToString(NoteType type) {
  static constexpr std::string_view names[] = {
      "X1S", "X1",   "X1E", "X2S",  "X2",   "X2E", "X4S",  "X4",   "X4E", "X8S", "X8",
      "X8E", "X16S", "X16", "X16E", "X32S", "X32", "X32E", "X64S", "X64", "X64E"};
  if (IsInFamily(type)) return names[static_cast<int>(type)];
  if (type == NoteType::START) return "START";
  return type == NoteType::XMAX ? "XMAX" : "END";
}

}  // namespace nutmeg::music

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/base.h"

namespace nutmeg::music {

/// A note's place in a run of like gaps. There is a family for gaps of about 1, 2, 4... units,
/// the unit being the song's smallest gap: its `S` value opens a run, the plain one continues it
/// and its `E` value closes it. Charts use the families X1 to X16.
// clang-format off
enum class NoteType : int {
  START = -1,
  X1S, X1, X1E,
  X2S, X2, X2E,
  X4S, X4, X4E,
  X8S, X8, X8E,
  X16S, X16, X16E,
  X32S, X32, X32E,
  X64S, X64, X64E,
  XMAX = 98,
  END = 99,
};
// clang-format on

/// The enumerator's name, such as "X4S".
std::string_view ToString(NoteType type);

constexpr bool IsInFamily(NoteType type) { return type >= NoteType::X1S && type <= NoteType::X64E; }

/// The middle, start and end values of the family of `type`, which must be in one.
constexpr NoteType FamilyOf(NoteType type) {
  return static_cast<NoteType>(static_cast<int>(type) / 3 * 3 + 1);
}
constexpr NoteType RunStart(NoteType type) {
  return static_cast<NoteType>(static_cast<int>(FamilyOf(type)) - 1);
}
constexpr NoteType RunEnd(NoteType type) {
  return static_cast<NoteType>(static_cast<int>(FamilyOf(type)) + 1);
}

constexpr bool IsRunStart(NoteType type) { return IsInFamily(type) && type == RunStart(type); }
constexpr bool IsRunEnd(NoteType type) { return IsInFamily(type) && type == RunEnd(type); }

/// One playable note. Times are in seconds. The chart, its combos and the road share the notes.
struct NoteData {
  /// The `noteKey` of notes made from audio. 0 to 11 are the pitch classes, from A.
  static constexpr int beatKey = 12;
  static constexpr int onsetKey = 13;

  int index = 0;     ///< The place in the chart; 0 is the start note.
  float atTime = 0;  ///< From the start of the song.
  int noteKey = 0;
  float deltaTimeWithPrev = 0;
  NoteType noteType = NoteType::START;
  float deltaTimeWithNext = 0;  ///< 1 for the last note of a chart.
  float duration = 1;
};

using NotePtr = std::shared_ptr<NoteData>;
using NoteList = std::vector<NotePtr>;

}  // namespace nutmeg::music

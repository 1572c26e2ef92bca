/*
 * Sorts a target's note type into its combo family, relying on the order of the `NoteType` values.
 */
#include "gameplay/road/road_data.h"

namespace nutmeg::gameplay {

using enum music::NoteType;

bool RoadData::IsStartOfCombo() const { return IsRunStart(NoteType()) && NoteType() <= X16S; }

bool RoadData::IsEndOfCombo() const { return IsRunEnd(NoteType()) && NoteType() <= X16E; }

music::NoteType RoadData::ComboType() const {
  // The cap comes first, so a type above `X16` counts as `X16`.
  return NoteType() == START ? START : FamilyOf(std::min(NoteType(), X16));
}

}  // namespace nutmeg::gameplay

/*
 * Supplies the table that pairs each FeedbackState with its name.
 */
#include "core/feedback/feedback_state.h"

namespace nutmeg::core {

// The parameter has no name because only its type matters: it picks this overload among the
// EnumEntries functions of other enums.
EnumTable<FeedbackState> EnumEntries(FeedbackState) {
  using enum FeedbackState;
  // Kept by hand next to the enum: a new enumerator needs a line here too, as the compiler does
  // not ask for one. The array is static, so it outlives the call.
  static constexpr EnumEntry<FeedbackState> entries[] = {{Start, "Start"},
                                                         {End, "End"},
                                                         {ActionPerfect, "ActionPerfect"},
                                                         {ActionNormal, "ActionNormal"},
                                                         {ActionMiss, "ActionMiss"},
                                                         {InRange, "InRange"},
                                                         {Checkpoint_1, "Checkpoint_1"},
                                                         {Checkpoint_2, "Checkpoint_2"},
                                                         {Checkpoint_3, "Checkpoint_3"},
                                                         {ActionHit, "ActionHit"},
                                                         {EndOfCombo, "EndOfCombo"}};
  return entries;
}

}  // namespace nutmeg::core

/*
 * Pairs the object states with their names for `EnumTable`.
 */
#include "core/objects/object_state.h"

namespace nutmeg::core {

// The argument selects the overload by its type, and its value is unused. Nothing ties the rows to
// the enum, so a new state needs its row added by hand.
EnumTable<ObjectState> EnumEntries(ObjectState) {
  using enum ObjectState;
  // Static, so the entries stay alive after the return.
  static constexpr EnumEntry<ObjectState> entries[] = {
      {None, "None"},
      {Init, "Init"},
      {Start, "Start"},
      {PreAction, "PreAction"},
      {PreLeft, "PreLeft"},
      {PreRight, "PreRight"},
      {WaitAction, "WaitAction"},
      {WaitActionLeft, "WaitActionLeft"},
      {WaitActionRight, "WaitActionRight"},
      {DoAction, "DoAction"},
      {DoActionPerfectLeft, "DoActionPerfectLeft"},
      {DoActionPerfectRight, "DoActionPerfectRight"},
      {DoActionNormalLeft, "DoActionNormalLeft"},
      {DoActionNormalRight, "DoActionNormalRight"},
      {MissAction, "MissAction"},
      {HitEnemy, "HitEnemy"},
      {End, "End"},
      {Die, "Die"}};
  return entries;
}

}  // namespace nutmeg::core

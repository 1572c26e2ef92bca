#pragma once

#include "core/helpers/enum_names.h"

namespace nutmeg::core {

/// How far a gameplay object has got with its target. The order matters: see
/// `ManagerList::UpdateStateChild`.
enum class ObjectState {
  None = -2,
  Init = -1,
  Start = 0,
  PreAction = 10,
  PreLeft = 11,
  PreRight = 12,
  WaitAction = 20,
  WaitActionLeft = 21,
  WaitActionRight = 22,
  DoAction = 30,
  DoActionPerfectLeft = 31,
  DoActionPerfectRight = 32,
  DoActionNormalLeft = 33,
  DoActionNormalRight = 34,
  MissAction = 40,
  HitEnemy = 50,
  End = 90,
  Die = 100,
};

EnumTable<ObjectState> EnumEntries(ObjectState);

}  // namespace nutmeg::core

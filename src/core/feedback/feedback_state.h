#pragma once

#include "core/helpers/enum_names.h"

namespace nutmeg::core {

/// A moment of play that effects, sounds and counters react to.
enum class FeedbackState {
  Start,
  End,
  ActionPerfect,
  ActionNormal,
  ActionMiss,
  InRange,
  Checkpoint_1,
  Checkpoint_2,
  Checkpoint_3,
  ActionHit,
  EndOfCombo,
};

EnumTable<FeedbackState> EnumEntries(FeedbackState);

}  // namespace nutmeg::core

#pragma once

#include "core/helpers/enum_names.h"
#include "engine/anim/animator.h"

namespace nutmeg::core {

/// The triggers of a control's animator.
enum class AnimatorBase { Normal, Highlighted, Pressed, Disabled };

EnumTable<AnimatorBase> EnumEntries(AnimatorBase);

struct AnimatorExtend {
  /// Sets the trigger of that name, unless the animator is missing or its node inactive.
  static void SetTrigger(Animator* animator, AnimatorBase trigerBase);
};

}  // namespace nutmeg::core

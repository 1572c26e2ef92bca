/*
 * Sets animator triggers by enum value, using the enumerator's name from the table as the
 * trigger's name.
 */
#include "core/helpers/animator_extend.h"

namespace nutmeg::core {

EnumTable<AnimatorBase> EnumEntries(AnimatorBase) {
  using enum AnimatorBase;
  static constexpr EnumEntry<AnimatorBase> entries[] = {{Normal, "Normal"},
                                                        {Highlighted, "Highlighted"},
                                                        {Pressed, "Pressed"},
                                                        {Disabled, "Disabled"}};
  return entries;
}

void AnimatorExtend::SetTrigger(Animator* animator, AnimatorBase trigerBase) {
  // The null test must come first, as the node is reached through the animator. The animator's
  // triggers must be spelled exactly as in the table.
  if (animator && animator->node.IsActiveInScene()) animator->SetTrigger(NameOf(trigerBase));
}

}  // namespace nutmeg::core

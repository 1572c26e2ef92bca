/*
 * Plays animations in a chain: each step fires a trigger and leaves a delayed call under the
 * node's name, whose callback can start the next step.
 */
#include "gameplay/skins/characer_anim_base.h"

#include <array>

#include "engine/base/log.h"
#include "engine/tween/tween.h"

namespace nutmeg::gameplay::sample {

void CharacerAnimBase::Do(CharacterState characterState, float animationSpeed, float durationTime,
                          Action actionOnDone, bool ifIsPlayingDoComplete) {
  static constexpr std::array triggers{"Idle", "Run", "Jump"};
  // This has to come before the kill, which leaves no callback to run.
  if (ifIsPlayingDoComplete) CompleteTweens(node.name);
  KillTweens(node.name);
  animator->SetTrigger(triggers.at(static_cast<std::size_t>(characterState)));
  // The factor is a divisor and must not be 0: 0.25 plays at speed 4.
  animator->speed = 1 / animationSpeed;
  state = characterState;

  const float duration = durationTime == 0 ? animationSpeed : durationTime;
  if (duration == endless) return;
  const auto finish = [this, actionOnDone] {
    Notify(actionOnDone);
    Log::Info("DoAnimation: " + node.name);
  };
  DelayedCall(*this, duration, finish).Unscaled().Id(node.name);
}

// Built from the last step to the first, with each step copied into the one before it, because
// they run after this method has returned: 3 s of running, 3 s of sprinting, a jump of 0.5 s, then
// standing.
void CharacerAnimBase::SampleAnimation() {
  using enum CharacterState;
  const auto stand = [this] { Do(Idle, 0.5f); };
  const auto jump = [this, stand] { Do(Jump, 0.5f, 0, stand); };
  const auto sprint = [this, jump] { Do(Run, 0.25f, 3, jump); };
  Do(Run, 1, 3, sprint);
}

}  // namespace nutmeg::gameplay::sample

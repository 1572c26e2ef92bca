#pragma once

#include "engine/anim/animator.h"

namespace nutmeg::gameplay::sample {

/// A sample of a driver that plays a character's animations one after the other.
class CharacerAnimBase : public Component {
 public:
  enum class CharacterState { Idle, Run, Jump };

  /// As a `durationTime`: it goes on, and nobody is told.
  static constexpr float endless = -1;

  Ref<Animator> animator;
  CharacterState state = CharacterState::Idle;

  /// Plays the state's animation, slowed by the factor `animationSpeed`. `actionOnDone` follows
  /// after `durationTime` unscaled seconds, where 0 stands for `animationSpeed`. The callback of an
  /// earlier call is dropped, or with `ifIsPlayingDoComplete` run at once.
  void Do(CharacterState characterState, float animationSpeed = 1, float durationTime = 0,
          Action actionOnDone = {}, bool ifIsPlayingDoComplete = false);
  /// Runs, sprints, jumps and stands.
  void SampleAnimation();
};

class CharacerAnimController : public CharacerAnimBase {};

}  // namespace nutmeg::gameplay::sample

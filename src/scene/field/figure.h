#pragma once

#include "engine/anim/animator.h"

// What the figures' bodies and their clips agree on.
namespace nutmeg::scene::field::figure {

// The joints, by the names that the clips use.
inline constexpr const char* hips = "Hips";
inline constexpr const char* torso = "Torso";
inline constexpr const char* head = "Head";
inline constexpr const char* arm[] = {"Arm L", "Arm R"};
inline constexpr const char* forearm[] = {"Forearm L", "Forearm R"};
inline constexpr const char* leg[] = {"Leg L", "Leg R"};
inline constexpr const char* shin[] = {"Shin L", "Shin R"};
inline constexpr int left = 0, right = 1;

/// The states of a defender's animator, and of the keeper's.
AnimatorStates DefenderStates();
AnimatorStates KeeperStates();

}  // namespace nutmeg::scene::field::figure

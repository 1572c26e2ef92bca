#pragma once

#include "engine/base/base.h"

// The sizes that the play field's rules and its models agree on, in world units. The run starts at
// the origin and goes along +z, on ground at y = 0.
namespace nutmeg::scene::field {

inline constexpr float footballerHeight = 1.3f;
inline constexpr float ballRadius = 0.17f;
/// A target's ring, before it shrinks by a quarter as the footballer arrives.
inline constexpr float targetRadius = 0.55f;

/// How far from the centre line the footballer can go, and a defender can stand.
inline constexpr float dragRange = 2.4f;
inline constexpr float defenderRange = 3;
inline constexpr float pitchHalfWidth = 4.5f;

/// The pitch is two tiles, each centred on its node, which leapfrog. They reach at least
/// `tileOverhang` behind the footballer, and so at least a tile less that ahead of him.
inline constexpr float tileLength = 64;
inline constexpr float tileOverhang = 12;

// The last shot ends 8 units past the end target, up to 1 to the side and 0.9 up.
inline constexpr float goalWidth = 3.6f;
inline constexpr float goalHeight = 1.6f;
inline constexpr float goalDepth = 1.4f;
/// The goal lines: past the end target, and behind the start.
inline constexpr float awayGoalLine = 7;
inline constexpr float homeGoalLine = 6;

// The tags of the nodes that zones watch.
inline constexpr const char* footballerTag = "Player";
inline constexpr const char* hitBoxTag = "HitBox";
inline constexpr const char* garbageTag = "Garbage";

}  // namespace nutmeg::scene::field

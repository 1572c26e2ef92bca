#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// Tweens whose target is a node. Durations are in seconds, angles in degrees.
namespace nutmeg::engine {

enum class Axis { X, Y, Z };

enum class Turn {
  Shortest,  ///< Each angle goes the short way round.
  Full,      ///< Each angle goes to the very number given, beyond 360 if need be.
};

// The forms with an axis leave the other axes to whatever else moves them.
Tween Move(Node& node, Vec3 worldPosition, float duration);
Tween Move(Node& node, Axis axis, float worldCoordinate, float duration);
Tween MoveLocal(Node& node, Vec3 position, float duration);
Tween MoveLocal(Node& node, Axis axis, float coordinate, float duration);
Tween MoveAnchored(Node& node, Vec2 position, float duration);
Tween MoveAnchored(Node& node, Axis axis, float coordinate, float duration);

Tween Scale(Node& node, Vec3 scale, float duration);
Tween Scale(Node& node, float scale, float duration);

Tween Rotate(Node& node, Vec3 worldEuler, float duration, Turn turn = Turn::Shortest);
Tween RotateLocal(Node& node, Vec3 euler, float duration, Turn turn = Turn::Shortest);

/// Shakes it about its local position, ever more weakly, and leaves it where it was. It swings
/// `vibrations` times a second, each time to the far side give or take `randomness` degrees.
Tween Shake(Node& node, float duration, float strength, int vibrations = 10, float randomness = 90);

}  // namespace nutmeg::engine

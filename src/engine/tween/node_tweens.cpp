/*
 * Builds tweens that write a node's position, scale or angles through pairs of getters and
 * setters. The public functions pick the pair, and the helpers animate a whole vector, one axis or
 * a set of angles. Rotations and shakes read the node's starting values in their begin function,
 * which returns the step that uses them. The closures hold the node by address, not as a copy.
 */
#include "engine/tween/node_tweens.h"

#include "engine/base/random.h"

namespace nutmeg::engine {
namespace {

template <class T>
using Getter = T (Node::*)() const;
template <class T>
using Setter = void (Node::*)(T);

template <class T>
Tween AnimateAll(Node& node, Getter<T> get, Setter<T> set, T to, float duration) {
  return Animate(node, std::bind_front(get, &node), std::bind_front(set, &node), to, duration);
}

template <class T>
Tween AnimateAxis(Node& node, Getter<T> get, Setter<T> set, Axis axis, float to, float duration) {
  // Capped to the vector's last index: Axis::Z on a Vec2 gives 1, its y.
  const int index = std::min(static_cast<int>(axis), T::length() - 1);
  const auto write = [=, &node](float value) {
    // The vector is read afresh for each write, so changes made to the other axes in the meantime
    // survive.
    T vector = (node.*get)();
    vector[index] = value;
    (node.*set)(vector);
  };
  return Animate(node, [=, &node] { return (node.*get)()[index]; }, write, to, duration);
}

Tween AnimateAngles(Node& node, Getter<Vec3> get, Setter<Vec3> set, Vec3 to, float duration,
                    Turn turn) {
  return StartTween(node, duration, [=, &node]() -> TweenStep {
    Vec3 from = (node.*get)();
    if (turn == Turn::Shortest) {
      // The start is moved rather than the target, so the turn ends at the very angle given: from
      // 350 to 10 the difference is 20, so it runs from -10 to 10.
      for (int axis = 0; axis < 3; ++axis) from[axis] = to[axis] - DeltaAngle(from[axis], to[axis]);
    }
    // Unclamped, so that curves such as OutBack can pass the target and return.
    return [=, &node](float progress) { (node.*set)(LerpUnclamped(from, to, progress)); };
  });
}

/// The turning points of a shake, from rest to rest.
std::vector<Vec3> ShakePath(int swings, float strength, float randomness) {
  // The path gets `swings` + 1 points, the first and last at rest, so that swing i runs from point
  // i to point i + 1.
  std::vector<Vec3> path{Vec3(0)};
  float angle = Random::Range(0.f, 360.f);
  for (int swing = 0; swing < swings - 1; ++swing) {
    // With 4 swings and a strength of 8 the turning points lie 8, 6 and 4 from rest.
    const float reach = strength * (1 - static_cast<float>(swing) / static_cast<float>(swings));
    path.emplace_back(reach * std::cos(Radians(angle)), reach * std::sin(Radians(angle)), 0);
    // Half a turn leads to the far side, and the random part keeps the shake off a single line.
    angle += 180 + Random::Range(-randomness, randomness);
  }
  path.emplace_back(0);
  return path;
}

}  // namespace

Tween Move(Node& node, Vec3 worldPosition, float duration) {
  return AnimateAll(node, &Node::Position, &Node::SetPosition, worldPosition, duration);
}

Tween Move(Node& node, Axis axis, float worldCoordinate, float duration) {
  return AnimateAxis(node, &Node::Position, &Node::SetPosition, axis, worldCoordinate, duration);
}

Tween MoveLocal(Node& node, Vec3 position, float duration) {
  return AnimateAll(node, &Node::LocalPosition, &Node::SetLocalPosition, position, duration);
}

Tween MoveLocal(Node& node, Axis axis, float coordinate, float duration) {
  return AnimateAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, axis, coordinate,
                     duration);
}

Tween MoveAnchored(Node& node, Vec2 position, float duration) {
  return AnimateAll(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, duration);
}

Tween MoveAnchored(Node& node, Axis axis, float coordinate, float duration) {
  return AnimateAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, axis, coordinate,
                     duration);
}

Tween Scale(Node& node, Vec3 scale, float duration) {
  return AnimateAll(node, &Node::LocalScale, &Node::SetLocalScale, scale, duration);
}

Tween Scale(Node& node, float scale, float duration) { return Scale(node, Vec3(scale), duration); }

Tween Rotate(Node& node, Vec3 worldEuler, float duration, Turn turn) {
  return AnimateAngles(node, &Node::Euler, &Node::SetEuler, worldEuler, duration, turn);
}

Tween RotateLocal(Node& node, Vec3 euler, float duration, Turn turn) {
  return AnimateAngles(node, &Node::LocalEuler, &Node::SetLocalEuler, euler, duration, turn);
}

Tween Shake(Node& node, float duration, float strength, int vibrations, float randomness) {
  // Ten vibrations a second for 0.5 seconds make 5 swings. At least 2 are needed for one turning
  // point away from rest.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrations) * duration));
  const auto begin = [=, &node]() -> TweenStep {
    // The rest position and the path are fixed when `begin` runs, not when Shake is called, so the
    // shake centres on where the node is by then.
    return [=, &node, rest = node.LocalPosition(),
            path = ShakePath(swings, strength, randomness)](float progress) {
      const float along = Clamp01(progress) * static_cast<float>(swings);
      // At progress 1 `along` equals `swings`, one past the last swing. The cap gives the last
      // swing with t = 1, which lands on the rest position.
      const int swing = std::min(static_cast<int>(along), swings - 1);
      const float t = Eased(Ease::OutQuad, along - static_cast<float>(swing));
      node.SetLocalPosition(rest + Lerp(path[swing], path[swing + 1], t));
    };
  };
  // Each swing is eased by itself, so the time across all of them runs evenly.
  return StartTween(node, duration, begin).With(Ease::Linear);
}

}  // namespace nutmeg::engine

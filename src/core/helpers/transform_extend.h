#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace nutmeg::core {

/// Single components of a node's pose, its children, and ready-made tweens. Values are in the world
/// unless named local; scale is always local. Angles are degrees, times seconds of scaled time.
class TransformExtend {
 public:
  static float GetPosX(const Node& node) { return node.Position().x; }
  static float GetPosY(const Node& node) { return node.Position().y; }
  static float GetPosZ(const Node& node) { return node.Position().z; }
  static void SetPosition(Node& node, Vec3 pos) { node.SetPosition(pos); }
  static void SetPosition(Node& node, float x, float y, float z) { node.SetPosition({x, y, z}); }
  static void SetX(Node& node, float x) { node.SetPosition(WithX(node.Position(), x)); }
  static void SetY(Node& node, float y) { node.SetPosition(WithY(node.Position(), y)); }
  static void SetZ(Node& node, float z) { node.SetPosition(WithZ(node.Position(), z)); }

  static float GetLocalPosX(const Node& node) { return node.LocalPosition().x; }
  static float GetLocalPosY(const Node& node) { return node.LocalPosition().y; }
  static float GetLocalPosZ(const Node& node) { return node.LocalPosition().z; }
  static void SetLocalPosition(Node& node, Vec3 pos) { node.SetLocalPosition(pos); }
  static void SetLocalPosition(Node& node, float x, float y, float z) {
    node.SetLocalPosition({x, y, z});
  }
  static void SetLocalX(Node& node, float x) {
    node.SetLocalPosition(WithX(node.LocalPosition(), x));
  }
  static void SetLocalY(Node& node, float y) {
    node.SetLocalPosition(WithY(node.LocalPosition(), y));
  }
  static void SetLocalZ(Node& node, float z) {
    node.SetLocalPosition(WithZ(node.LocalPosition(), z));
  }
  static void AddLocalX(Node& node, float x) { SetLocalX(node, GetLocalPosX(node) + x); }
  static void AddLocalY(Node& node, float y) { SetLocalY(node, GetLocalPosY(node) + y); }
  static void AddLocalZ(Node& node, float z) { SetLocalZ(node, GetLocalPosZ(node) + z); }

  static float GetScaleX(const Node& node) { return node.LocalScale().x; }
  static float GetScaleY(const Node& node) { return node.LocalScale().y; }
  static float GetScaleZ(const Node& node) { return node.LocalScale().z; }
  static void SetScale(Node& node, float scale) { node.SetLocalScale(Vec3(scale)); }
  static void SetScale(Node& node, Vec3 scale) { node.SetLocalScale(scale); }
  static void SetScale(Node& node, float x, float y, float z) { node.SetLocalScale({x, y, z}); }
  static void SetScaleX(Node& node, float x) { node.SetLocalScale(WithX(node.LocalScale(), x)); }
  static void SetScaleY(Node& node, float y) { node.SetLocalScale(WithY(node.LocalScale(), y)); }
  static void SetScaleZ(Node& node, float z) { node.SetLocalScale(WithZ(node.LocalScale(), z)); }

  static Vec3 GetRotation(const Node& node) { return node.Euler(); }
  /// With z in -180..180.
  static Vec3 GetLocalRotation(const Node& node);
  static void SetRotation(Node& node, Vec3 rot) { node.SetEuler(rot); }
  static void SetLocalRotation(Node& node, Vec3 rot) { node.SetLocalEuler(rot); }
  static void SetLocalRotation(Node& node, float x, float y, float z) {
    node.SetLocalEuler({x, y, z});
  }

  // The angle about z, read in 0..360.
  static float GetRotation2D(const Node& node) { return node.Euler().z; }
  static float GetLocalRotation2D(const Node& node) { return node.LocalEuler().z; }
  static void SetRotation2D(Node& node, float angle) { node.SetEuler(WithZ(node.Euler(), angle)); }
  static void SetLocalRotation2D(Node& node, float angle) {
    node.SetLocalEuler(WithZ(node.LocalEuler(), angle));
  }

  /// Returns every child to the pool, the last first.
  static Node& RecycleChild(Node& node);
  static Node& ClearChild(Node& node) { return RecycleChild(node); }
  static std::vector<Ref<Node>> GetChilds(const Node& node);
  /// For the node and all below it.
  static void SetLayer(Node& node, int layer);

  // These three log an error for a missing node.

  /// With `autoRevese` a pulse, which replaces the node's tweens: out to `scaleTo` after the delay,
  /// and back to `scaleFrom`. Without it only the way out, at once.
  static void DoScale(const Ref<Node>& node, float scaleFrom, float scaleTo, float timeAnimation,
                      float delayTime, bool autoRevese);
  /// Moves the local z to `to`, and with `autoRevese` on to `from`. Replaces the node's tweens.
  static void DoMoveZ(const Ref<Node>& node, float from, float to, float timeAnimation,
                      float delayTime, bool autoRevese, Action onDone = {});
  /// Turns the short way to (0, 0, `to`). Replaces the node's tweens.
  static void DoRotateZ(const Ref<Node>& node, float to, float timeAnimation, float delayTime,
                        Action onDone = {});

  static void DoShakeScreen(Node& node, float timeAnimation, float strength, float timeDelay,
                            Action onDone = {});

  // These two replace the node's tweens, and ignore a missing node. A `loop` of -1 never ends;
  // `resetLocal` first sets the local y and z angle to 0.

  /// One turn about z for each loop.
  static void DoRotate(const Ref<Node>& node, float timeAnimation, int loop, Action onAnimationDone,
                       bool resetLocal);
  /// To the local y `detalY`, and back in every second loop.
  static void DoJump(const Ref<Node>& node, float timeAnimation, int loop, float detalY,
                     Action onAnimationDone, bool resetLocal);

 private:
  static Vec3 WithX(Vec3 vector, float x) { return {x, vector.y, vector.z}; }
  static Vec3 WithY(Vec3 vector, float y) { return {vector.x, y, vector.z}; }
  static Vec3 WithZ(Vec3 vector, float z) { return {vector.x, vector.y, z}; }
};

}  // namespace nutmeg::core

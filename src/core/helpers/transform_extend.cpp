/*
 * Handles a node's children and layer, and starts ready-made tweens on its pose. Most presets
 * first stop the node's running tweens, so that two of them don't pull at the same value;
 * `DoShakeScreen`, and `DoScale` without `autoRevese`, leave them running. A return leg is created
 * only when the way out completes, and so starts from where that ended.
 */
#include "core/helpers/transform_extend.h"

#include "engine/base/log.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/node_tweens.h"

namespace nutmeg::core {
namespace {

// The shares of a preset's time that its first leg takes.
constexpr float scaleOutShare = 0.35f;
constexpr float moveOutShare = 0.7f;
constexpr float turnShare = 0.7f;

bool PresentOrLog(const Node* node, const char* operation) {
  if (!node) Log::Error(std::string("[TransformExtend] ") + operation + ":  NULL");
  return node != nullptr;
}

// The tweens are stopped first, so that a running loop can't overwrite the reset pose. The new
// loop then starts from y 0 and angle 0.
void PrepareLoop(Node& node, bool resetLocal) {
  KillTweens(node);
  if (!resetLocal) return;
  TransformExtend::SetLocalY(node, 0);
  TransformExtend::SetLocalRotation2D(node, 0);
}

}  // namespace

Vec3 TransformExtend::GetLocalRotation(const Node& node) {
  const Vec3 euler = node.LocalEuler();
  // Only z is converted: 270 becomes -90, while 180 stays as it is.
  return euler.z > 180 ? WithZ(euler, euler.z - 360) : euler;
}

Node& TransformExtend::RecycleChild(Node& node) {
  // Walks a copy of the list, since recycling a child may change the node's own.
  const auto children = GetChilds(node);
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    ObjectPool::Recycle(**child);
  return node;
}

std::vector<Ref<Node>> TransformExtend::GetChilds(const Node& node) {
  std::vector<Ref<Node>> children;
  for (const auto& child : node.Children()) children.emplace_back(*child);
  return children;
}

void TransformExtend::SetLayer(Node& node, int layer) {
  node.layer = layer;
  for (const auto& child : node.Children()) SetLayer(*child, layer);
}

void TransformExtend::DoScale(const Ref<Node>& node, float scaleFrom, float scaleTo,
                              float timeAnimation, float delayTime, bool autoRevese) {
  if (!PresentOrLog(node, "DoScale")) return;
  if (autoRevese) KillTweens(*node);
  // The way out takes 35% of the time even when there is no way back: of 1 second, 0.35 out and
  // 0.65 back. Without `autoRevese`, `scaleFrom` and `delayTime` go unused.
  const Tween out = Scale(*node, scaleTo, scaleOutShare * timeAnimation).With(Ease::InCubic);
  if (!autoRevese) return;
  out.After(delayTime).OnComplete(
      [=] { Scale(*node, scaleFrom, (1 - scaleOutShare) * timeAnimation).With(Ease::OutCubic); });
}

void TransformExtend::DoMoveZ(const Ref<Node>& node, float from, float to, float timeAnimation,
                              float delayTime, bool autoRevese, Action onDone) {
  if (!PresentOrLog(node, "DoMoveZ")) return;
  KillTweens(*node);
  // Whichever leg comes last carries `onDone`, so it isn't called at the turning point. The tween
  // is returned so that a single leg can still be given the delay.
  const auto lastLeg = [=](float z, float duration) {
    return MoveLocal(*node, Axis::Z, z, duration).With(Ease::OutCubic).OnComplete(onDone);
  };
  if (!autoRevese) {
    lastLeg(to, timeAnimation).After(delayTime);
    return;
  }
  // Of 1 second, 0.7 goes to the way out and 0.3 to the way back.
  MoveLocal(*node, Axis::Z, to, moveOutShare * timeAnimation)
      .With(Ease::InCubic)
      .After(delayTime)
      .OnComplete([=] { lastLeg(from, (1 - moveOutShare) * timeAnimation); });
}

void TransformExtend::DoRotateZ(const Ref<Node>& node, float to, float timeAnimation,
                                float delayTime, Action onDone) {
  if (!PresentOrLog(node, "DoRotateZ")) return;
  KillTweens(*node);
  // There is no second leg here, so a time of 1 second turns for 0.7.
  Rotate(*node, {0, 0, to}, turnShare * timeAnimation)
      .With(Ease::InOutCubic)
      .After(delayTime)
      .OnComplete(std::move(onDone));
}

void TransformExtend::DoShakeScreen(Node& node, float timeAnimation, float strength,
                                    float timeDelay, Action onDone) {
  Shake(node, timeAnimation, strength).After(timeDelay).OnComplete(std::move(onDone));
}

void TransformExtend::DoRotate(const Ref<Node>& node, float timeAnimation, int loop,
                               Action onAnimationDone, bool resetLocal) {
  if (!node) return;
  PrepareLoop(*node, resetLocal);
  // A full turn is asked for because -360 is the same pose as 0, and the short way there would not
  // move. Linear easing keeps the speed even where loops join. With an endless loop
  // `onAnimationDone` isn't reached.
  RotateLocal(*node, {0, 0, -360}, timeAnimation, Turn::Full)
      .With(Ease::Linear)
      .Loops(loop, LoopKind::Incremental)
      .OnComplete(std::move(onAnimationDone));
}

void TransformExtend::DoJump(const Ref<Node>& node, float timeAnimation, int loop, float detalY,
                             Action onAnimationDone, bool resetLocal) {
  if (!node) return;
  PrepareLoop(*node, resetLocal);
  // A rise and fall takes two loops, so an odd `loop` ends at `detalY` and an even one back at the
  // start.
  MoveLocal(*node, Axis::Y, detalY, timeAnimation)
      .Loops(loop, LoopKind::Yoyo)
      .OnComplete(std::move(onAnimationDone));
}

}  // namespace nutmeg::core

// Where a node is: its pose and its rectangle.

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"

namespace nutmeg::engine {

template <class T>
void Node::Change(T& field, T value) {
  // Setting a value that is already there leaves the cached placements of the subtree valid.
  if (field == value) return;
  field = value;
  Invalidate();
}

// Below a stale node every node is stale already.
void Node::Invalidate() {
  if (std::exchange(placement.stale, true)) return;
  for (const auto& child : children) child->Invalidate();
}

const Node::Placement& Node::Placed() const {
  if (!placement.stale) return placement;
  // Scaling the columns of the rotation makes the scale apply first, then the rotation, then the
  // move in column 3. InverseTransformPoint undoes these in reverse order.
  Mat4 local = glm::mat4_cast(rotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
  local[3] = Vec4(LocalPosition(), 1);
  placement.toWorld = parent ? parent->LocalToWorld() * local : local;
  // With a parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 10, the width is 10 + 200
  // * 0.5 = 110.
  placement.size = sizeDelta + ParentRect().size * (anchorMax - anchorMin);
  placement.stale = false;
  return placement;
}

Vec2 Node::AnchorPoint() const {
  const Rect frame = ParentRect();
  return frame.position + frame.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec3 Node::LocalPosition() const { return offset + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(Vec3 value) { Change(offset, value - Vec3(AnchorPoint(), 0)); }

void Node::SetLocalRotation(Quat value) {
  hasEuler = false;
  // Kept at unit length because SetRotation and InverseTransformPoint use the conjugate as the
  // inverse.
  Change(rotation, glm::normalize(value));
}

Vec3 Node::LocalEuler() const { return hasEuler ? euler : ToEuler(rotation); }

void Node::SetLocalEuler(Vec3 value) {
  // Kept beside the quaternion, which cannot tell which of several equivalent sets of angles was
  // given.
  euler = {WrapAngle(value.x), WrapAngle(value.y), WrapAngle(value.z)};
  hasEuler = true;
  Change(rotation, FromEuler(value));
}

void Node::SetLocalScale(Vec3 value) { Change(scale, value); }

void Node::SetPosition(Vec3 value) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quat Node::Rotation() const { return parent ? parent->Rotation() * rotation : rotation; }

void Node::SetRotation(Quat value) {
  // A world rotation is the parent's times the local one, so the parent's inverse goes on the
  // left.
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

Vec3 Node::Euler() const {
  const Quat world = Rotation();
  return world == rotation ? LocalEuler() : ToEuler(world);
}

void Node::SetEuler(Vec3 value) {
  if (parent && parent->Rotation() != Quat(1, 0, 0, 0)) {
    SetRotation(FromEuler(value));
  } else {
    SetLocalEuler(value);
  }
}

void Node::Rotate(Vec3 localAxis, float degrees) {
  // Multiplying on the right turns about the node's own axes; on the left it would turn about the
  // parent's.
  SetLocalRotation(rotation * glm::angleAxis(Radians(degrees), Normalized(localAxis)));
}

void Node::LookAt(Vec3 point, Vec3 up) { SetRotation(LookRotation(point - Position(), up)); }

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  Vec3 local = glm::conjugate(rotation) * (inParent - LocalPosition());
  // An axis scaled to 0 has lost its coordinate, so it gives 0 rather than a division by zero.
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] ? local[axis] / scale[axis] : 0;
  return local;
}

void Node::SetAnchoredPosition(Vec2 value) { Change(offset, Vec3(value, offset.z)); }

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin, min);
  Change(anchorMax, max);
}

void Node::SetPivot(Vec2 value) { Change(pivot, value); }

void Node::SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }

void Node::Stretch(Edges margins) {
  const Vec2 low(margins.left, margins.bottom);
  const Vec2 both = low + Vec2(margins.right, margins.top);
  SetAnchors(Vec2(0), Vec2(1));
  SetSizeDelta(-both);
  // In a parent 200 wide, margins of 10 left and 30 right give a width of 200 - 40 = 160. With a
  // pivot of 0.5 the offset is 10 - 20 = -10, which puts the pivot at 90 and the left edge at 10.
  // A later change of pivot does not redo this.
  SetAnchoredPosition(low - both * pivot);
}

}  // namespace nutmeg::engine

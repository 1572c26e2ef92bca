#pragma once

#include <string>

#include "core/objects/object_base.h"

namespace nutmeg::gameplay {

class Trigger;

enum class ColliderState { None, Enter, Stay, Exit };

/// The two axes on which a box is tested.
enum class ColliderAxis { XY, XZ };

struct RectCollider {
  /// From the zone's node to the centre of the box, in the world.
  Vec3 offset{0};
  /// Along an axis with a negative size the box has no bounds.
  Vec3 size{0};
};

/// A zone: a box that notices one tagged node entering and leaving. Its edges count as inside.
/// It is tested whenever the gameplay object with the `Trigger` above it is updated.
class Ignite : public Component {
 public:
  /// The tag of the node that it watches. It must be set, and the node must exist.
  std::string targetTag;
  /// Whether it acts only on the first enter, and exit, since it was enabled.
  bool onlyOneEnter = true;
  bool onlyOneExit = true;
  RectCollider rectCollider;
  ColliderAxis axisCollider = ColliderAxis::XY;
  Event<> OnEnter, OnExit;

  /// The gameplay object that it belongs to. While that is inactive, the zone acts on nothing.
  Ref<core::ObjectBase> root;
  Ref<Trigger> trigger;

  void Setup(Trigger& owningTrigger, core::ObjectBase& owner);
  void SetSize(float x, float y, float z) { rectCollider.size = {x, y, z}; }
  void SetSizeX(float x) { rectCollider.size.x = x; }
  void SetSizeY(float y) { rectCollider.size.y = y; }
  void SetSizeZ(float z) { rectCollider.size.z = z; }
  void SetOffsetY(float y) { rectCollider.offset.y = y; }
  void SetOffsetZ(float z) { rectCollider.offset.z = z; }

  ColliderState State() const { return colliderState; }
  virtual void DoUpdate(float elapsed, float dt);

 protected:
  Ignite() = default;

  void OnCreate() override;
  void OnEnable() override;
  virtual void ExecuteEnter();
  virtual void ExecuteExit();

 private:
  bool Overlaps() const;

  Ref<Node> currentTarget;
  ColliderState colliderState = ColliderState::None;
  bool isEntered = false;
  bool isExited = false;
};

// The kinds of zone, which the `TriggerManager` tells apart.
class IgnitePlayerPreAction : public Ignite {};
class IgnitePlayerWaitAction : public Ignite {};
class IgniteEnterHitBox : public Ignite {};
/// Raises only its own two events.
class IgniteGarbage : public Ignite {};

}  // namespace nutmeg::gameplay

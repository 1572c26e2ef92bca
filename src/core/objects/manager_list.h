#pragma once

#include <vector>

#include "core/objects/manager.h"

namespace nutmeg::core {

/// A manager of pooled children, each bound to one road record. A child that is no longer active
/// goes back to the pool in the late update.
class ManagerList : public Manager {
 public:
  /// When set, the list is not asked to spawn, and spawns nothing.
  bool ignoreSpawnChild = false;
  /// In the order they were spawned.
  std::vector<Ref<ObjectBase>> allChildren;

  void DoInit() override { Clear(); }
  void DoIdleGame() override { Clear(); }
  void DoRebornGame(const gameplay::RoadDataPtr& /*rd*/) override { Clear(); }
  void DoUpdate(float elapsed, float dt) override;
  void DoLateUpdate() override;

  /// An override takes a child from the pool, binds it to `rd` and appends it to `allChildren`.
  virtual void SpawnChild(const gameplay::RoadDataPtr& /*rd*/) {}
  /// Deactivates the first active child whose road index is at most `index`.
  virtual void DestroyChild(int index);
  /// Gives `state` to the first active child of that road index for which it is a step forward.
  /// The two normal actions are given whatever the child's state.
  void UpdateStateChild(int index, ObjectState state);

 protected:
  /// Deactivates every child, and queues it for the pool.
  void Clear();

 private:
  void QueueForPool(ObjectBase& child);

  std::vector<Ref<ObjectBase>> removedChildren;
};

}  // namespace nutmeg::core

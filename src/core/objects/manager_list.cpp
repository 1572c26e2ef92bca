/*
 * Retires pooled children in two steps. The update queues those that have become inactive, and the
 * late update takes them off the list and recycles them, so the update loop itself erases nothing.
 * `DestroyChild` merely clears the active flag and leaves the rest to these passes.
 */
#include "core/objects/manager_list.h"

#include <algorithm>

#include "engine/scene/object_pool.h"

namespace nutmeg::core {
namespace {

std::optional<int> ActiveRoadIndex(const ObjectBase* child) {
  // Null, inactive and unbound children all give no index, which never equals a number.
  return child && child->isActive ? child->RoadIndex() : std::nullopt;
}

bool IsNormalAction(ObjectState state) {
  return state == ObjectState::DoActionNormalLeft || state == ObjectState::DoActionNormalRight;
}

}  // namespace

// Both passes go by index, because a child's call may add to the list.
void ManagerList::DoUpdate(float elapsed, float dt) {
  Manager::DoUpdate(elapsed, dt);
  for (std::size_t i = 0; i < allChildren.size(); ++i) {
    ObjectBase* child = allChildren[i];
    if (!child) continue;
    if (child->isActive) {
      child->DoUpdate(elapsed, dt);
    } else {
      QueueForPool(*child);
    }
  }
}

void ManagerList::DoLateUpdate() {
  for (std::size_t i = 0; i < removedChildren.size(); ++i) {
    ObjectBase* child = std::exchange(removedChildren[i], nullptr);
    if (!child) continue;
    // Off the list before `DoDeactive`, so code called from there no longer finds the child in it.
    std::erase(allChildren, child);
    child->DoDeactive();
    ObjectPool::Recycle(child->node);
  }
  removedChildren.clear();
  std::erase_if(allChildren, [](const auto& child) { return !child; });
}

void ManagerList::DestroyChild(int index) {
  for (ObjectBase* child : allChildren) {
    const auto roadIndex = ActiveRoadIndex(child);
    // With index 5 and children at 7, 4 and 3 in that order, only the one at 4 is deactivated.
    if (!roadIndex || *roadIndex > index) continue;
    child->isActive = false;
    return;
  }
}

void ManagerList::UpdateStateChild(int index, ObjectState state) {
  for (ObjectBase* child : allChildren) {
    if (ActiveRoadIndex(child) != index) continue;
    // `WaitAction` (20) cannot replace `DoAction` (30), but `DoActionNormalLeft` (33) replaces
    // even `MissAction` (40). A child that is passed over leaves the search running.
    if (IsNormalAction(state) || child->State() < state) return child->SetState(state);
  }
}

void ManagerList::Clear() {
  for (ObjectBase* child : allChildren) {
    if (!child) continue;
    child->isActive = false;
    QueueForPool(*child);
  }
}

void ManagerList::QueueForPool(ObjectBase& child) {
  // `Clear` and a following `DoUpdate` can both queue a child, which must be recycled once only.
  if (std::find(removedChildren.begin(), removedChildren.end(), &child) == removedChildren.end()) {
    removedChildren.emplace_back(child);
  }
}

}  // namespace nutmeg::core

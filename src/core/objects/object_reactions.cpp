/*
 * Turns an object's state changes into events without arguments, and can also drive its updates
 * directly. The two state components look up the object once, when created, and subscribe to its
 * `OnStateChanged`.
 */
#include "core/objects/object_reactions.h"

namespace nutmeg::core {

void ObjectStateHandleManager::OnCreate() {
  if (auto* root = node.Get<ObjectBase>())
    root->OnStateChanged.Add(*this, &ObjectStateHandleManager::Raise);
}

void ObjectStateHandleManager::Raise(ObjectState state) {
  switch (state) {
    case ObjectState::Start:
      return OnStartEvent();
    case ObjectState::PreAction:
      return OnPreActionEvent();
    case ObjectState::WaitAction:
      return OnWaitActionEvent();
    case ObjectState::DoAction:
      return OnDoActionEvent();
    case ObjectState::MissAction:
      return OnMissActionEvent();
    case ObjectState::End:
      return OnEndEvent();
    default:
      return;
  }
}

void ObjectStateHandler::OnCreate() {
  auto* root = node.Get<ObjectBase>();
  if (!root) return;
  root->OnStateChanged.Add(*this, [this](ObjectState entered) {
    // The chosen state is read at each change, so it can be altered after creation.
    if (entered == state) OnStateChangedEvent();
  });
}

void ObjectBaseTest::OnUpdate() {
  // Both times are zero, so the object is updated while its clock stands still.
  if (selfUpdate && root) root->DoUpdate(0, 0);
}

}  // namespace nutmeg::core

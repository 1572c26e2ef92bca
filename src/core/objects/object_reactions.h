#pragma once

#include "core/objects/object_base.h"

// Small companions of the `ObjectBase` on their own node. Without one they do nothing.

namespace nutmeg::core {

using ObjectStateEvent = Event<>;

/// Raises one event for each of the main states; none for their variants.
class ObjectStateHandleManager final : public Component {
 public:
  ObjectStateEvent OnStartEvent, OnPreActionEvent, OnWaitActionEvent, OnDoActionEvent,
      OnMissActionEvent, OnEndEvent;

 private:
  void OnCreate() override;
  void Raise(ObjectState state);
};

/// Raises its event when the object enters one chosen state.
class ObjectStateHandler final : public Component {
 public:
  ObjectState state = ObjectState::None;
  ObjectStateEvent OnStateChangedEvent;

 private:
  void OnCreate() override;
};

/// Updates the object every frame, to try it out without a run.
class ObjectBaseTest final : public Component {
 public:
  bool selfUpdate = false;

 private:
  void OnCreate() override { root = node.Get<ObjectBase>(); }
  void OnUpdate() override;

  Ref<ObjectBase> root;
};

}  // namespace nutmeg::core

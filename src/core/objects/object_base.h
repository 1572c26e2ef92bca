#pragma once

#include <optional>

#include "core/objects/object_state.h"
#include "engine/scene/node.h"

namespace nutmeg::core {

/// Something that moves or reacts during a run. Its owner updates it, on the run's clock.
class ObjectBase : public Component {
 public:
  static constexpr Vec3 vector3Zero{0, 0, 0};
  static constexpr Vec3 vector3One{1, 1, 1};
  static constexpr Vec3 vector3Forward{0, 0, 1};
  static constexpr Vec3 vector3Back{0, 0, -1};

  /// Whether it takes part in the run.
  bool isActive = false;
  Event<ObjectState> OnStateChanged;
  /// (elapsed, dt), as given to `DoUpdate`.
  Event<float, float> OnUpdated;

  Node& Tf() const { return node; }

  ObjectState State() const { return state; }
  /// A new state is told to the listeners, and then to `Handle_StateChanged`.
  void SetState(ObjectState value);

  /// The index of the road record that it is bound to, if any.
  virtual std::optional<int> RoadIndex() const { return std::nullopt; }

  virtual void DoInit() {}
  /// `elapsed` is the run's clock and `dt` the frame's length, in seconds.
  virtual void DoUpdate(float elapsed, float dt) { OnUpdated(elapsed, dt); }
  /// Just before it goes back to the pool.
  virtual void DoDeactive() {}

 protected:
  /// Gets the state as it is after the listeners have run: one of them may have set another.
  virtual void Handle_StateChanged(ObjectState /*state*/) {}

  /// Forgets the state, and tells nobody. An override must call it.
  void OnDisable() override { state = ObjectState::None; }

 private:
  ObjectState state = ObjectState::None;
};

}  // namespace nutmeg::core

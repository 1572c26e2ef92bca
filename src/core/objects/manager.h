#pragma once

#include <memory>

#include "core/objects/object_base.h"

namespace nutmeg::gameplay {

// The managers here only pass road records on.
struct RoadData;
using RoadDataPtr = std::shared_ptr<RoadData>;

}  // namespace nutmeg::gameplay

namespace nutmeg::core {

/// A gameplay object that the run controller takes through the phases of a run.
class Manager : public ObjectBase {
 public:
  /// Managers with a higher one are called first.
  int priority = 0;

  virtual void DoIdleGame() {}
  /// In place of `DoInit` when a run is continued; play resumes from `rd`.
  virtual void DoRebornGame(const gameplay::RoadDataPtr& /*rd*/) {}
  virtual void DoReadyGame() {}
  virtual void DoPlayGame() {}
  virtual void DoPauseGame() {}
  virtual void DoResumeGame() {}
  virtual void DoWaitGameOver() {}
  virtual void DoWaitGameComplete() {}
  virtual void DoNextGame() {}
  /// After every frame's updates, in every state.
  virtual void DoLateUpdate() {}

 protected:
  Manager() = default;
};

}  // namespace nutmeg::core

#pragma once

#include "engine/scene/node.h"

namespace nutmeg::core {

using GOActionEnterStateEvent = Event<>;
using GOActionExitStateEvent = Event<>;
using GOActionProcessStateEvent = Event<>;

/// Something timed that happens while a state of a `GOStateManager` is current. Times are seconds
/// of scaled time.
class GOAction : public Component {
 public:
  Ref<Node> target;
  float totalTime = 0;
  /// It starts once a visit, on the first frame at or past this time in the state.
  float delayTime = 0;
  bool loop = false;
  GOActionEnterStateEvent onEnterStateEvents;
  GOActionExitStateEvent onExitStateEvents;
  /// When the action starts.
  GOActionProcessStateEvent onProcessStateEvents;

  /// Whether its state is current.
  bool ActionInProcess() const { return inProcess; }
  void SetActionInProcess(bool value) { inProcess = value; }
  bool ActionInRun() const { return inRun; }
  void SetActionInRun(bool value) { inRun = value; }
  /// A mark for tools, cleared when the action ends.
  bool ActionInPreview() const { return inPreview; }
  void SetActionInPreview(bool value) { inPreview = value; }

  /// One frame of the action's effect.
  virtual void PerformAction() = 0;
  virtual void OnEnterState();
  virtual void OnExitState();
  virtual void OnUpdateState();

 protected:
  /// Since the state was entered, or since the last loop.
  float elapsedTime = 0;

 private:
  bool inProcess = false;
  bool inRun = false;
  bool inPreview = false;
  bool hasStarted = false;
};

}  // namespace nutmeg::core

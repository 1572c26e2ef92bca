#include "core/machines/go_action.h"

#include "engine/app/time.h"

namespace nutmeg::core {

void GOAction::OnEnterState() {
  elapsedTime = 0;
  inProcess = true;
  inRun = false;
  hasStarted = false;
  onEnterStateEvents();
}

void GOAction::OnExitState() {
  inPreview = false;
  inProcess = false;
  elapsedTime = 0;
  onExitStateEvents();
}

void GOAction::OnUpdateState() {
  if (!hasStarted && !inRun && elapsedTime >= delayTime) {
    hasStarted = inRun = true;
    onProcessStateEvents();
    // A reaction may have left the state, and so put the target at its end.
    if (!inProcess) return;
  }
  if (elapsedTime >= delayTime + totalTime) {
    if (loop) {
      elapsedTime = 0;
    } else {
      inRun = inPreview = false;
    }
  }
  if (inRun) PerformAction();
  elapsedTime += Time::Delta();
}

}  // namespace nutmeg::core

/*
 * Runs an action now or after a wait, using a coroutine on the host component for the wait.
 */
#include "core/helpers/call_after.h"

namespace nutmeg::core {
namespace {

// Takes the action by value, so the coroutine owns it after CallAfter has returned.
Routine WaitAndCall(float delay, Action action) {
  co_await Seconds(delay);
  action();
}

}  // namespace

void CallAfter(Component* host, float delay, Action action) {
  if (!action) return;
  if (delay <= 0) {
    action();
  } else if (host) {
    host->StartRoutine(WaitAndCall(delay, std::move(action)));
  }
}

}  // namespace nutmeg::core

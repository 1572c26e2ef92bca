/*
 * Passes control between a routine and the one it awaits: awaiting gives the inner frame its
 * caller and run and jumps into it, and finishing jumps back.
 */
#include "engine/routine/routine.h"

#include "engine/routine/routine_runner.h"

namespace nutmeg::engine {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(
    Frame finished) noexcept {
  const promise_type& promise = finished.promise();
  // After a stop the caller must not go on, so control returns to `RunningRoutine::Resume`, which
  // then destroys the whole chain.
  if (promise.caller && promise.run->IsRunning()) return promise.caller;
  return std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) {
  frame.promise().run = caller.promise().run;
  frame.promise().caller = caller;
  return frame;
}

void Routine::await_resume() const {
  if (frame && frame.promise().exception) std::rethrow_exception(frame.promise().exception);
}

RoutineHandle::RoutineHandle(RunningRoutine& run) : run(run) {}

bool RoutineHandle::IsRunning() const { return run && run->IsRunning(); }

void RoutineHandle::Stop() const {
  if (run) run->Stop();
}

Wait RoutineHandle::operator co_await() const { return {Wait::Kind::OtherRoutine, 0, *this}; }

void Wait::await_suspend(Routine::Frame frame) const { frame.promise().run->Suspend(frame, *this); }

}  // namespace nutmeg::engine

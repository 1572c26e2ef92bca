/*
 * Keeps the started routines and resumes those whose wait is over. `Start` runs a routine to its
 * first wait, where `Suspend` records the innermost frame and the due time; `ResumeDue` and
 * `ResumeAtEndOfFrame` later continue from that frame.
 */
#include "engine/routine/routine_runner.h"

#include "engine/app/time.h"

namespace nutmeg::engine {
namespace {

/// Thirty frames of 1/60 s must make half a second, whichever way they were rounded.
constexpr double timeTolerance = 1e-5;

double ClockFor(const Wait& wait) {
  return wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow();
}

}  // namespace

RunningRoutine::RunningRoutine(const Object& owner, Routine routine)
    : owner(&owner), routine(std::move(routine)), innermost(this->routine->frame) {
  innermost.promise().run = this;
}

// A running frame cannot be destroyed, so a routine that stops itself only sets the flag, and
// `Resume` calls this again once control is back.
void RunningRoutine::Stop() {
  stopped = true;
  // Taken out first: a local's destructor may come back here.
  if (!executing) const auto ended = std::exchange(routine, std::nullopt);
}

void RunningRoutine::Suspend(Routine::Frame frame, const Wait& newWait) {
  innermost = frame;
  wait = newWait;
  dueTime = ClockFor(wait) + wait.seconds - timeTolerance;
  suspendedInFrame = Time::FrameCount();
}

bool RunningRoutine::IsDue() const {
  if (stopped || wait.kind == Wait::Kind::EndOfFrame) return false;
  // This needs no new frame: when the other routine ends earlier in a pass, the waiting one can
  // still go on in it.
  if (wait.kind == Wait::Kind::OtherRoutine) return !wait.other.IsRunning();
  return Time::FrameCount() > suspendedInFrame && ClockFor(wait) >= dueTime;
}

void RunningRoutine::Resume() {
  executing = true;
  innermost.resume();
  executing = false;
  if (routine->frame.done()) {
    stopped = true;
    Guarded([this] { routine->await_resume(); }, "a routine");
  }
  if (stopped) Stop();
}

RoutineHandle RoutineRunner::Start(const Object& owner, Routine routine) {
  if (routine.await_ready()) return {};
  // The run lives on the heap, so the reference holds when its first steps start more routines and
  // the vector grows.
  auto& run = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  run.Resume();
  return RoutineHandle(run);
}

void RoutineRunner::StopAll(const Object& owner) {
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    if (routines[i]->owner == &owner) routines[i]->Stop();
  }
}

void RoutineRunner::ResumeDue() {
  // Routines started during the loop land past `count` and have already run to their first wait.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    if (routines[i]->IsDue()) routines[i]->Resume();
  }
}

void RoutineRunner::ResumeAtEndOfFrame() {
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& run = *routines[i];
    if (run.IsRunning() && run.wait.kind == Wait::Kind::EndOfFrame) run.Resume();
  }
  // Entries are removed only here, which keeps the indices in the other loops valid.
  std::erase_if(routines, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace nutmeg::engine

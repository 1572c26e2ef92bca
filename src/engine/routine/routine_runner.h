#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/app.h"
#include "engine/routine/routine.h"

namespace nutmeg::engine {

/// A started routine, together with the routines that it awaits.
class RunningRoutine final : public Object, public Recycled {
 public:
  RunningRoutine(const Object& owner, Routine routine);

  bool IsRunning() const { return !stopped; }
  void Stop();
  /// Remembers where to go on, and when.
  void Suspend(Routine::Frame frame, const Wait& wait);

 private:
  friend class RoutineRunner;

  bool IsDue() const;
  void Resume();

  const Object* owner;
  std::optional<Routine> routine;
  Routine::Frame innermost;
  Wait wait;
  double dueTime = 0;
  std::int64_t suspendedInFrame = 0;
  bool executing = false;
  bool stopped = false;
};

/// Resumes the started routines, in the order they were started.
class RoutineRunner final : public System {
 public:
  /// The owner must call `StopAll` before it ends.
  RoutineHandle Start(const Object& owner, Routine routine);
  void StopAll(const Object& owner);

  void ResumeDue();
  void ResumeAtEndOfFrame();

 private:
  std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace nutmeg::engine

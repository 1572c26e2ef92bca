#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/base/base.h"

namespace nutmeg::engine {

/// While one exists, work is under way that takes real time. A host that steps faster than real
/// time holds back for it, so that the game's time-outs mean what they do on a device.
class RealWork {
 public:
  enum class Kind {
    Paced,    ///< Open-ended (a transfer, an analysis): frames go on, no faster than real time.
    Awaited,  ///< Sure to end soon (decoding a file): finished by the next frame, every time.
  };

  /// Safe on any thread, like the destructor.
  explicit RealWork(Kind kind);
  RealWork(const RealWork&) = delete;
  RealWork& operator=(const RealWork&) = delete;
  ~RealWork();

  /// For such a host, before a frame of `seconds`: blocks until the awaited work has ended, and for
  /// up to `seconds` of real time while paced work goes on.
  static void HoldBack(float seconds);

 private:
  Kind kind;
};

/// Work on a thread of its own. The work must not touch the scene or any `Ref`. Destroying the job
/// sets `cancelled` and waits, so the work should look at that often. Its exception is logged.
class Job {
 public:
  using Work = std::function<void(const std::atomic<bool>& cancelled)>;

  Job(RealWork::Kind kind, Work work);
  ~Job();

  /// Once true, all that the work wrote can be read.
  bool IsDone() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// A job that is never seen done in the frame that started it, however quick it is, so that the
/// frame in which awaited work ends does not depend on the machine. Main thread only.
class LoadingJob {
 public:
  LoadingJob(RealWork::Kind kind, Job::Work work);

  bool IsDone() const;

 private:
  std::int64_t startFrame;
  Job job;
};

}  // namespace nutmeg::engine

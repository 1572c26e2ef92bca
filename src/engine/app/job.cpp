/*
 * Counts the work under way by kind, and runs jobs on threads that hold such a count while they
 * work. `HoldBack` waits on the counts, which the mutex guards.
 */
#include "engine/app/job.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/app/time.h"
#include "engine/base/log.h"

namespace nutmeg::engine {
namespace {

std::mutex workMutex;
std::condition_variable workEnded;
int pacedWork = 0;
int awaitedWork = 0;

int& CountOf(RealWork::Kind kind) {
  return kind == RealWork::Kind::Paced ? pacedWork : awaitedWork;
}

}  // namespace

RealWork::RealWork(Kind kind) : kind(kind) {
  const std::lock_guard lock(workMutex);
  ++CountOf(kind);
}

RealWork::~RealWork() {
  const std::lock_guard lock(workMutex);
  --CountOf(kind);
  workEnded.notify_all();
}

void RealWork::HoldBack(float seconds) {
  std::unique_lock lock(workMutex);
  workEnded.wait(lock, [] { return awaitedWork == 0; });
  if (pacedWork == 0) return;
  // With a transfer running, a frame of 0.02 seconds blocks here for up to 0.02 seconds, less if
  // the last paced work ends sooner.
  workEnded.wait_for(lock, std::chrono::duration<double>(seconds), [] { return pacedWork == 0; });
}

struct Job::State {
  std::atomic<bool> cancelled = false;
  std::atomic<bool> done = false;
  std::optional<RealWork> underWay;
  std::thread thread;
};

Job::Job(RealWork::Kind kind, Work work) : state(std::make_unique<State>()) {
  // Counted before the thread starts, so `HoldBack` cannot overlook a job whose thread has yet to
  // run.
  state->underWay.emplace(kind);
  state->thread = std::thread([state = state.get(), work = std::move(work)] {
    Guarded([&] { work(state->cancelled); }, "a job");
    // Set before the count drops, so once `HoldBack` has waited for awaited work, `IsDone` is
    // already true. A job that threw is done too.
    state->done = true;
    state->underWay.reset();
  });
}

Job::~Job() {
  state->cancelled = true;
  state->thread.join();
}

bool Job::IsDone() const { return state->done; }

LoadingJob::LoadingJob(RealWork::Kind kind, Job::Work work)
    : startFrame(Time::FrameCount()), job(kind, std::move(work)) {}

bool LoadingJob::IsDone() const { return Time::FrameCount() != startFrame && job.IsDone(); }

}  // namespace nutmeg::engine

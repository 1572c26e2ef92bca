#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/object.h"
#include "engine/base/recycling.h"

namespace nutmeg::engine {

class RunningRoutine;
struct Wait;

/// Work that takes several frames, written as a coroutine. It does nothing until a component starts
/// it (`StartRoutine`) or another routine awaits it, and then runs at once up to its first wait.
/// An awaited routine is part of its caller: it stops with it, and its exception reaches it.
///
/// Take arguments by value, and never write one as a capturing lambda: neither references nor
/// captures live past the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    // Frames come and go all the time; their memory is reused.
    static void* operator new(std::size_t bytes) { return Recycling::Allocate(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept {
      Recycling::Free(frame, bytes);
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    RunningRoutine* run = nullptr;
    Frame caller;
    std::exception_ptr exception;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return !frame || frame.done(); }
  Frame await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RunningRoutine;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// Names a started routine. Safe to keep and use after the routine has ended.
/// `co_await handle` waits for that end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RunningRoutine& run);

  bool IsRunning() const;
  /// A routine that stops itself goes on to its next wait, and ends there.
  void Stop() const;

  Wait operator co_await() const;

 private:
  Ref<RunningRoutine> run;
};

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { NextFrame, EndOfFrame, Seconds, UnscaledSeconds, OtherRoutine };

  Kind kind = Kind::NextFrame;
  double seconds = 0;
  RoutineHandle other;

  bool await_ready() const { return kind == Kind::OtherRoutine && !other.IsRunning(); }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

/// Resumes after the next frame's updates.
inline Wait NextFrame() { return {}; }
/// Resumes when this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Resumes once that much scaled time has passed, and in the next frame at the earliest.
inline Wait Seconds(double seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait UnscaledSeconds(double seconds) { return {Wait::Kind::UnscaledSeconds, seconds}; }

}  // namespace nutmeg::engine

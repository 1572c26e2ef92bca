/*
 * Moves a tween from its delay to its end. Advance adds up the time and turns it into a loop
 * number and a place within that loop, which Show eases and passes to the step function. Whoever
 * gets there first, Advance or Complete, calls Begin to make that step. The owning list is trimmed
 * after the pass, so positions hold while callbacks run.
 */
#include "engine/tween/tween_runner.h"

#include "engine/app/time.h"

namespace nutmeg::engine {
namespace {

/// Fifteen frames of 1/60 s must make a quarter of a second, whichever way they were rounded.
constexpr double timeTolerance = 1e-5;

/// An exception ends the tween.
template <class Step>
void RunGuarded(TweenState& tween, Step step) {
  try {
    step();
  } catch (...) {
    tween.Kill();
    Log::CurrentException("a tween");
  }
}

}  // namespace

void TweenState::Advance(float seconds) {
  if (seconds <= 0) return;
  elapsed += seconds;
  const double running = elapsed - delay;
  if (running < -timeTolerance) return;
  if (duration == 0 || (!IsEndless() && running >= double{duration} * loops - timeTolerance)) {
    Finish();
    return;
  }
  RunGuarded(*this, [&] {
    // With a duration of 0.5 and 0.75 s running, turns is 1.5: loop 1, halfway through. The
    // remainder by 1 << 30 keeps the loop number within an int, and being even it leaves the odd
    // and even loops of Yoyo as they were.
    const double turns = std::max(running, 0.0) / duration;
    const double whole = std::floor(turns);
    if (Begin())
      Show(static_cast<int>(std::fmod(whole, 1 << 30)), static_cast<float>(turns - whole));
  });
}

void TweenState::Complete() {
  if (IsEndless()) return;
  RunGuarded(*this, [this] {
    if (!Begin()) return;
    // Ended first, so that a callback which completes or kills its own tween finds nothing to do.
    ended = true;
    Show(loops - 1, 1);
    Notify(onComplete);
  });
}

void TweenState::Finish() {
  Complete();
  Kill();
}

bool TweenState::Begin() {
  // Marked before the callbacks run, so a start callback that completes its own tween does not
  // begin it twice.
  if (!std::exchange(begun, true)) {
    if (begin) step = begin();
    Notify(onStart);
  }
  return IsRunning();
}

void TweenState::Show(int loop, float time) {
  const bool backwards = loopKind == LoopKind::Yoyo && loop % 2 == 1;
  const float base = loopKind == LoopKind::Incremental ? static_cast<float>(loop) : 0;
  Notify(step, base + Eased(ease, backwards ? 1 - time : time));
  Notify(onStep);
}

TweenState& TweenRunner::Add(Object& subject, float duration) {
  TweenState& tween = *tweens.emplace_back(std::make_unique<TweenState>());
  tween.subject = tween.owner = subject;
  tween.duration = duration > 0 ? duration : 0;
  return tween;
}

void TweenRunner::Advance() {
  const float scaled = Time::Delta();
  const float unscaled = Time::UnscaledDelta();
  ForEach([&](TweenState& tween) { tween.Advance(tween.unscaled ? unscaled : scaled); });
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

// The list is already empty when the old tweens are destroyed at the end of the scope.
void TweenRunner::Clear() { const auto ended = std::exchange(tweens, {}); }

}  // namespace nutmeg::engine

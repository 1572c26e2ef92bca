#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace nutmeg::engine {

struct TweenState;

enum class LoopKind {
  Restart,      ///< Each loop starts from the start value.
  Yoyo,         ///< Every second loop runs backwards.
  Incremental,  ///< Each loop goes on from where the last one ended.
};

/// Names a running tween, and sets it up in the statement that starts it:
///
///     Fade(sprite, 0, 0.25f).After(0.25f).OnComplete([this] { ... });
///
/// Unless told otherwise a tween runs once, on scaled time, with `Ease::OutQuad`. It reads its
/// start value when its delay is over, runs on inactive nodes too, and ends silently with its
/// target. One of no duration completes in its first step. Using the handle after the end does
/// nothing.
class Tween {
 public:
  static constexpr int forever = -1;

  Tween() = default;
  explicit Tween(TweenState& state);

  /// Waits that many seconds first.
  Tween After(float delay) const;
  Tween With(Ease ease) const;
  /// Ignores the time scale.
  Tween Unscaled() const;
  /// Runs `count` times in all, or `forever`.
  Tween Loops(int count, LoopKind kind = LoopKind::Restart) const;
  /// For `KillTweens` and `CompleteTweens`. Many tweens may share an id.
  Tween Id(std::string id) const;
  /// Ends with `owner` as well: for callbacks that use an object which the target may outlive.
  Tween OwnedBy(Object& owner) const;
  /// When the delay is over.
  Tween OnStart(Action action) const;
  /// After each change of the value, the last included.
  Tween OnStep(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsRunning() const;
  /// Ends it where it is, without its completion.
  void Kill() const;
  /// Brings it to its end now and runs its completion. An endless tween has no end, and goes on.
  void Complete() const;

 private:
  template <class T>
  Tween Set(T TweenState::* field, T value) const;

  Ref<TweenState> state;
};

// Each of these acts on the tweens that exist when it is called, not on those that their
// completions start.
void KillTweens(const Object& target);
void KillTweens(std::string_view id);
void CompleteTweens(const Object& target);
void CompleteTweens(std::string_view id);
/// Completes those that have an end, and kills the rest.
void KillAndCompleteTweens(const Object& target);
void KillAndCompleteTweens(std::string_view id);
bool IsTweening(const Object& target);

/// Shows one moment of a tween: 0 is the start and 1 the end; eases and loops may go beyond.
using TweenStep = std::function<void(float progress)>;

/// The general tween. `begin` runs when the delay is over, and returns the step.
Tween StartTween(Object& target, float duration, std::function<TweenStep()> begin);

/// Tweens a value of `target` that is read by `get` and written by `set`.
template <class T, class Get, class Set>
Tween Animate(Object& target, Get get, Set set, T to, float duration) {
  return StartTween(target, duration, [=]() -> TweenStep {
    return [set, to, from = T(get())](float progress) { set(LerpUnclamped(from, to, progress)); };
  });
}

/// Tweens a field of `target`: `Animate(camera, camera.fieldOfView, 60, 1)`.
template <class T>
Tween Animate(Object& target, T& field, std::type_identity_t<T> to, float duration) {
  return Animate(
      target, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

/// Tweens the opacity of anything with an `alpha` or a `color`.
template <std::derived_from<Object> T>
Tween Fade(T& target, float alpha, float duration) {
  if constexpr (requires { target.alpha; }) {
    return Animate(target, target.alpha, alpha, duration);
  } else {
    return Animate(target, target.color.a, alpha, duration);
  }
}

template <std::derived_from<Object> T>
Tween Tint(T& target, Color color, float duration) {
  return Animate(target, target.color, color, duration);
}

// These two have no target: they end with `owner`, but `KillTweens(owner)` leaves them alone.

/// Passes a number on its way from `from` to `to` to `show`.
Tween TweenValue(Object& owner, float from, float to, float duration,
                 std::function<void(float)> show);
/// Runs `action` after `delay`, on scaled time unless `Unscaled` is added.
Tween DelayedCall(Object& owner, float delay, Action action);

}  // namespace nutmeg::engine

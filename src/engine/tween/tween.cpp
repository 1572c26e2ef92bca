/*
 * Starts tweens and steers those that are running. Their states are added to the app's
 * TweenRunner, and a Tween is a handle that checks whether its state still runs before touching
 * it. Setters write into that state and return a handle, so calls can be chained. The functions
 * that take a target or an id go through the runner's tweens and act on those that match.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_runner.h"

namespace nutmeg::engine {
namespace {

TweenRunner& Runner() { return App::Current().Get<TweenRunner>(); }

bool Matches(const TweenState& tween, const Object& target) { return tween.target == &target; }
// An empty id matches nothing, so it can't sweep up tweens that have no id.
bool Matches(const TweenState& tween, std::string_view id) { return !id.empty() && tween.id == id; }

template <class Key>
void ForEachOf(const Key& key, void (TweenState::*action)()) {
  Runner().ForEach([&](TweenState& tween) {
    if (Matches(tween, key)) (tween.*action)();
  });
}

}  // namespace

Tween::Tween(TweenState& state) : state(state) {}

template <class T>
Tween Tween::Set(T TweenState::* field, T value) const {
  // Once the tween has ended the value is dropped, and the chain carries on without effect.
  if (IsRunning()) *state.*field = std::move(value);
  return *this;
}

// A negative or NaN delay becomes 0.
Tween Tween::After(float delay) const { return Set(&TweenState::delay, delay > 0 ? delay : 0); }
Tween Tween::With(Ease ease) const { return Set(&TweenState::ease, ease); }
Tween Tween::Unscaled() const { return Set(&TweenState::unscaled, true); }
Tween Tween::Loops(int count, LoopKind kind) const {
  // A count of 0 becomes 1; negative counts are passed on as they are.
  return Set(&TweenState::loops, count == 0 ? 1 : count).Set(&TweenState::loopKind, kind);
}
Tween Tween::Id(std::string id) const { return Set(&TweenState::id, std::move(id)); }
Tween Tween::OwnedBy(Object& owner) const { return Set(&TweenState::owner, Ref<Object>(owner)); }
Tween Tween::OnStart(Action action) const { return Set(&TweenState::onStart, std::move(action)); }
Tween Tween::OnStep(Action action) const { return Set(&TweenState::onStep, std::move(action)); }
Tween Tween::OnComplete(Action action) const {
  return Set(&TweenState::onComplete, std::move(action));
}

bool Tween::IsRunning() const { return state && state->IsRunning(); }

void Tween::Kill() const {
  if (IsRunning()) state->Kill();
}

void Tween::Complete() const {
  if (IsRunning()) state->Complete();
}

void KillTweens(const Object& target) { ForEachOf(target, &TweenState::Kill); }
void KillTweens(std::string_view id) { ForEachOf(id, &TweenState::Kill); }
void CompleteTweens(const Object& target) { ForEachOf(target, &TweenState::Complete); }
void CompleteTweens(std::string_view id) { ForEachOf(id, &TweenState::Complete); }
void KillAndCompleteTweens(const Object& target) { ForEachOf(target, &TweenState::Finish); }
void KillAndCompleteTweens(std::string_view id) { ForEachOf(id, &TweenState::Finish); }

bool IsTweening(const Object& target) {
  bool found = false;
  // Accumulates with |=, so that a later tween that doesn't match can't undo an earlier find.
  Runner().ForEach([&](const TweenState& tween) { found |= Matches(tween, target); });
  return found;
}

Tween StartTween(Object& target, float duration, std::function<TweenStep()> begin) {
  TweenState& tween = Runner().Add(target, duration);
  // KillTweens and its kin match by this address. OwnedBy replaces only the owner, so the tween
  // can still be found by its target.
  tween.target = &target;
  tween.begin = std::move(begin);
  return Tween(tween);
}

Tween TweenValue(Object& owner, float from, float to, float duration,
                 std::function<void(float)> show) {
  TweenState& tween = Runner().Add(owner, duration);
  // Both ends are known already, so the step is set directly, without a begin function. Values may
  // pass `to` when the easing overshoots.
  tween.step = [=, show = std::move(show)](float t) { show(LerpUnclamped(from, to, t)); };
  return Tween(tween);
}

Tween DelayedCall(Object& owner, float delay, Action action) {
  // The delay is the duration of a tween that shows nothing. The action takes the completion slot,
  // so calling OnComplete on the returned tween would replace it.
  return Tween(Runner().Add(owner, delay)).OnComplete(std::move(action));
}

}  // namespace nutmeg::engine

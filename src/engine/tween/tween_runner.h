#pragma once

#include <memory>
#include <vector>

#include "engine/app/app.h"
#include "engine/tween/tween.h"

namespace nutmeg::engine {

/// One tween, as `Tween` sets it up and `TweenRunner` moves it.
struct TweenState final : Object {
  /// It runs while both of these exist.
  Ref<Object> subject, owner;
  /// What it is found by; only ever compared.
  const Object* target = nullptr;
  std::string id;

  float delay = 0;
  float duration = 0;
  int loops = 1;
  LoopKind loopKind = LoopKind::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;

  std::function<TweenStep()> begin;
  TweenStep step;
  Action onStart, onStep, onComplete;

  bool IsRunning() const { return !ended && subject && owner; }
  void Advance(float seconds);
  void Kill() { ended = true; }
  void Complete();
  /// Completes it if it has an end, and kills it otherwise.
  void Finish();

 private:
  bool IsEndless() const { return loops < 0; }
  /// False when the start callback ended the tween.
  bool Begin();
  void Show(int loop, float time);

  double elapsed = 0;
  bool begun = false;
  bool ended = false;
};

/// Moves every tween once a frame, in the order they were started.
class TweenRunner final : public System {
 public:
  TweenState& Add(Object& subject, float duration);
  /// Tweens started by a callback of this pass make their first step in the next frame.
  void Advance();
  void Clear();

  template <class Visit>
  void ForEach(Visit visit) {
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
      if (tweens[i]->IsRunning()) visit(*tweens[i]);
    }
  }

 private:
  std::vector<std::unique_ptr<TweenState>> tweens;
};

}  // namespace nutmeg::engine

#pragma once

#include <map>
#include <queue>

#include "core/feedback/feedback_state.h"
#include "engine/scene/node.h"

namespace nutmeg::core {

using FeedbackStateEvent = Event<>;

/// What a moment may carry with it.
struct FeedbackData {
  int i = 0;
  float f = 0;
  Vec3 v3{0};
  Ref<Node> tf;
};

/// The hub between gameplay, which sends moments, and whatever reacts to them.
class FeedbackManager final : public Component {
 public:
  static inline ClassWide<Ref<FeedbackManager>> instance;
  static inline ClassWide<Event<FeedbackState>> onFeedbackListener;

  /// Works without the component.
  static void Send(FeedbackState fs) { onFeedbackListener(fs); }
  /// Queues `data` for `GetData` first. Both throw without the component.
  static void Send(FeedbackState fs, FeedbackData data);
  /// Takes the oldest payload of `fs`; the default record when there is none.
  static FeedbackData GetData(FeedbackState fs);

  /// Runs `action` after `delay` seconds of scaled time, or at once when that is not above 0.
  /// Without the component a call that has to wait is dropped.
  static void DelayCall(float delay, Action action);
  /// The same for raising `event`, a field of `owner`.
  static void DelayRaise(float delay, Component& owner, const FeedbackStateEvent& event);

 private:
  void OnCreate() override { instance = this; }

  std::map<FeedbackState, std::queue<FeedbackData>> feedbackDatas;
};

/// A base for feedback components, with nothing of its own.
class FeecbackBase : public Component {};

}  // namespace nutmeg::core

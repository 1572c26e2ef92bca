#pragma once

#include "core/feedback/feedback_manager.h"

namespace nutmeg::core {

/// One node's own reaction to a moment. It does not listen to the hub: it is told.
class FeedbackHandler final : public Component {
 public:
  float delay = 0;  ///< Seconds of scaled time.
  FeedbackState feedbackState = FeedbackState::Start;
  FeedbackStateEvent handleEvents;

  void Handle() { FeedbackManager::DelayRaise(delay, *this, handleEvents); }
};

/// Passes moments to the handlers that were on its node when it was created, and on to the hub
/// when `notificationToManager` is set.
class FeedbackHandlerManager final : public Component {
 public:
  void DoFeedback(FeedbackState fs, bool notificationToManager);
  void DoFeedback(FeedbackState fs, FeedbackData data, bool notificationToManager);

 private:
  void OnCreate() override;
  void HandleAll(FeedbackState fs);

  std::map<FeedbackState, std::vector<Ref<FeedbackHandler>>> allHandlers;
};

}  // namespace nutmeg::core

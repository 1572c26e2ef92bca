#pragma once

#include "core/feedback/feedback_manager.h"

namespace nutmeg::core {

/// Raises its event on one chosen moment, while it is enabled.
class FeedbackListener final : public Component {
 public:
  float delay = 0;  ///< Seconds of scaled time.
  FeedbackState feedbackState = FeedbackState::Start;
  FeedbackStateEvent listenEvents;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Raises one event for each moment, at once, from its first frame on.
class FeedbackListenerManager final : public Component {
 public:
  FeedbackStateEvent OnActionHit, OnActionPerfect, OnActionNormal, OnActionMiss, OnInRange;
  FeedbackStateEvent OnCheckpoint_1, OnCheckpoint_2, OnCheckpoint_3;
  /// Never raised.
  FeedbackStateEvent OnEndOfCombo;

 private:
  void OnFirstFrame() override;
  void Raise(FeedbackState fs);
};

}  // namespace nutmeg::core

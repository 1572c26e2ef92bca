/*
 * Connects scene events to the moments sent through FeedbackManager: one listener waits for a
 * single chosen moment, the other maps moments to separate events.
 */
#include "core/feedback/feedback_listeners.h"

namespace nutmeg::core {

void FeedbackListener::OnEnable() {
  FeedbackManager::onFeedbackListener.Add(*this, [this](FeedbackState fs) {
    // The delay runs on the manager, and only the listener's existence is checked at its end. An
    // event already waiting is therefore still raised after the listener is disabled.
    if (fs == feedbackState) FeedbackManager::DelayRaise(delay, *this, listenEvents);
  });
}

void FeedbackListener::OnDisable() { FeedbackManager::onFeedbackListener.Remove(*this); }

void FeedbackListenerManager::OnFirstFrame() {
  FeedbackManager::onFeedbackListener.Add(*this, &FeedbackListenerManager::Raise);
}

void FeedbackListenerManager::Raise(FeedbackState fs) {
  switch (fs) {
    case FeedbackState::ActionHit:
      return OnActionHit();
    case FeedbackState::ActionPerfect:
      return OnActionPerfect();
    case FeedbackState::ActionNormal:
      return OnActionNormal();
    case FeedbackState::ActionMiss:
      return OnActionMiss();
    case FeedbackState::InRange:
      return OnInRange();
    case FeedbackState::Checkpoint_1:
      return OnCheckpoint_1();
    case FeedbackState::Checkpoint_2:
      return OnCheckpoint_2();
    case FeedbackState::Checkpoint_3:
      return OnCheckpoint_3();
    // Start, End and EndOfCombo end up here and raise nothing.
    default:
      return;
  }
}

}  // namespace nutmeg::core

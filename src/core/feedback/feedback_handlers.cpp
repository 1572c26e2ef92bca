/*
 * Sorts the handlers on its node by moment when created, then runs the matching ones for each
 * DoFeedback, before the hub's listeners hear of it.
 */
#include "core/feedback/feedback_handlers.h"

namespace nutmeg::core {

void FeedbackHandlerManager::DoFeedback(FeedbackState fs, bool notificationToManager) {
  HandleAll(fs);
  if (notificationToManager) FeedbackManager::Send(fs);
}

void FeedbackHandlerManager::DoFeedback(FeedbackState fs, FeedbackData data,
                                        bool notificationToManager) {
  HandleAll(fs);
  if (notificationToManager) FeedbackManager::Send(fs, std::move(data));
}

void FeedbackHandlerManager::OnCreate() {
  for (const auto& component : node.Components()) {
    if (auto* handler = dynamic_cast<FeedbackHandler*>(component.get())) {
      // Filed under the state it has now; changing feedbackState later does not move the handler.
      // Several handlers may share a state and run in component order.
      allHandlers[handler->feedbackState].emplace_back(handler);
    }
  }
}

void FeedbackHandlerManager::HandleAll(FeedbackState fs) {
  const auto found = allHandlers.find(fs);
  if (found == allHandlers.end()) return;
  for (const auto& handler : found->second) handler->Handle();
}

}  // namespace nutmeg::core

/*
 * Holds the payloads of moments in one queue per state, and runs delayed reactions as routines of
 * the hub component.
 */
#include "core/feedback/feedback_manager.h"

#include "core/helpers/call_after.h"

namespace nutmeg::core {

void FeedbackManager::Send(FeedbackState fs, FeedbackData data) {
  // Queued before the moment is raised, so a listener can already fetch it with GetData. Each
  // payload is handed out once, to whoever asks first.
  instance->feedbackDatas[fs].push(std::move(data));
  Send(fs);
}

FeedbackData FeedbackManager::GetData(FeedbackState fs) {
  auto& queue = instance->feedbackDatas[fs];
  if (queue.empty()) return {};
  FeedbackData oldest = std::move(queue.front());
  queue.pop();
  return oldest;
}

void FeedbackManager::DelayCall(float delay, Action action) {
  CallAfter(instance.Get(), delay, std::move(action));
}

void FeedbackManager::DelayRaise(float delay, Component& owner, const FeedbackStateEvent& event) {
  if (delay <= 0) return event();
  // The event is held by reference and lives inside its owner, so the owner must be checked before
  // the event is touched.
  DelayCall(delay, [alive = Ref<Component>(owner), &event] {
    if (alive) event();
  });
}

}  // namespace nutmeg::core

/*
 * Carries actions to the main thread through one queue, guarded by a mutex and shared by the
 * copies of an `Inbox`. `Open` makes the queue on first use, `RunPosted` empties it, and `Close`
 * empties it and turns later posts away.
 */
#include "engine/app/dispatcher.h"

#include <mutex>
#include <vector>

#include "engine/base/class_wide.h"
#include "engine/base/log.h"

namespace nutmeg::engine {

struct Dispatcher::Inbox::Queue {
  std::mutex mutex;
  std::vector<Action> actions;
  bool closed = false;

  // Takes the whole list under the lock, so the actions then run unlocked. One that posts again
  // does not deadlock, and its new action waits for the next `RunPosted`.
  std::vector<Action> Take(bool close) {
    const std::lock_guard lock(mutex);
    closed = close;
    return std::exchange(actions, {});
  }
};

namespace {

ClassWide<Dispatcher::Inbox> inbox;

}  // namespace

void Dispatcher::Inbox::Post(Action action) const {
  if (!queue) return;
  const std::lock_guard lock(queue->mutex);
  if (!queue->closed) queue->actions.push_back(std::move(action));
}

Dispatcher::Inbox Dispatcher::Open() {
  if (!inbox.queue) inbox.queue = std::make_shared<Inbox::Queue>();
  return inbox;
}

void Dispatcher::Post(Object& owner, Action action) {
  Open().Post([owner = Ref<Object>(owner), action = std::move(action)] {
    if (owner) action();
  });
}

void Dispatcher::RunPosted() {
  if (!inbox.queue) return;
  for (const Action& action : inbox.queue->Take(false)) Guarded(action);
}

void Dispatcher::Close() {
  if (inbox.queue) inbox.queue->Take(true);
}

}  // namespace nutmeg::engine

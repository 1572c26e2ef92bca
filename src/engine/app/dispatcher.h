#pragma once

#include <memory>

#include "engine/base/event.h"

namespace nutmeg::engine {

/// Runs actions on the main thread, in order, at the start of the game's next frame.
class Dispatcher {
 public:
  /// Main thread only. The action is dropped if `owner` has ended by then.
  static void Post(Object& owner, Action action);

  /// The way in for other threads: take one on the main thread, then copy and use it on any. What
  /// is posted after its `App` has ended is dropped. A `Ref` must not travel in the action.
  class Inbox {
   public:
    void Post(Action action) const;

   private:
    friend class Dispatcher;
    struct Queue;
    std::shared_ptr<Queue> queue;
  };
  static Inbox Open();

 private:
  friend class App;
  static void RunPosted();
  static void Close();
};

}  // namespace nutmeg::engine

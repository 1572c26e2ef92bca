#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nutmeg::core {

struct DelayData {
  float time = 0;  ///< Seconds of scaled time.
  Action callback;
};

/// Runs gameplay's callbacks a little later. One entry a frame is taken from the queue, and only in
/// `Init`, `Play` and `WaitGameOver`; its delay starts then. Entering `Init` or `Idle` empties the
/// queue, but a delay that has started runs out whatever the state.
class DelayAction final : public Component {
 public:
  static inline ClassWide<Ref<DelayAction>> instance;

  /// Throws without the component in the scene.
  static void Run(float time, Action callback);

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnLateUpdate() override;

  /// Oldest first. It stays short, and unlike a deque stops allocating once it has grown.
  std::vector<DelayData> delayQueue;
};

}  // namespace nutmeg::core

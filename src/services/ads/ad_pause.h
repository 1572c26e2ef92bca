#pragma once

#include "engine/base/class_wide.h"

namespace nutmeg::services {

/// Pauses the game around a full-screen ad: the time scale goes to 0 and the music pauses. A
/// resume undoes only what a pause did, so a failed load never starts music under a paused game.
class AdPause {
 public:
  static void Pause();
  static void Resume();
  static bool IsPaused() { return pausedByAd; }

 private:
  static inline ClassWide<bool> pausedByAd{false};
  static inline ClassWide<bool> musicPausedByAd{false};
};

}  // namespace nutmeg::services

#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace nutmeg::engine {

/// The game's clocks, in seconds. They stand still while the game is covered or in the background.
class Time {
 public:
  /// A stalled frame counts as no longer than this.
  static constexpr float maxFrameTime = 0.1f;

  /// This frame's length, times the time scale.
  static float Delta();
  static float UnscaledDelta();
  /// `Delta`, averaged over the last few frames.
  static float SmoothDelta();
  /// The sum of every `Delta` so far.
  static double Now();
  static double UnscaledNow();
  /// 1 during the first frame.
  static std::int64_t FrameCount();

  /// 1 is normal speed, 0 stands still. A change counts from the next frame.
  static float Scale();
  static void SetScale(float scale);

  /// The frame's length for the components of a cover, which run while the game does not.
  static float CoverDelta();

  /// The device's wall clock, which never stands still.
  static DateTime LocalNow();
  static DateTime UtcNow();

 private:
  friend class App;
  static void Advance(float seconds);
  static void AdvanceCover(float seconds);
};

}  // namespace nutmeg::engine

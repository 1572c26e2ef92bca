#pragma once

#include <optional>

#include "driver/driver.h"

namespace nutmeg::driver {

/// A player who never misses. It looks at the run, but acts only through the driver's finger: it
/// gives the first touch, then drags to each target, or in the tap mode taps on each note. It lets
/// go whenever no run is on, and keeps out of the way while the finger is doing something else.
class SteeringBot {
 public:
  /// In the tap mode it taps in the frame nearest to each note, half a frame early at the most.
  static constexpr float nearestFrame = 0.5f;

  /// From now on a bot plays, aiming `offset` world units to the right of each target. In the tap
  /// mode it taps in the first frame that is at most `earliness` of a frame before the note: from
  /// `nearestFrame` down to 0, the first frame at or after the note.
  static void Start(Driver& driver, float offset = 0, float earliness = nearestFrame);
  /// Lifts the finger, and leaves the game to itself.
  static void Stop(Driver& driver);

 private:
  SteeringBot(Driver& driver, float offset, float earliness)
      : driver(driver), offset(offset), earliness(earliness) {}

  void BeforeFrame();
  void Drag();
  void Tap(bool isReady);
  void Press(Vec2 point);
  void Release();

  Driver& driver;
  float offset;
  float earliness;
  /// Where it holds the finger down.
  std::optional<Vec2> held;
  bool fingerWasTaken = false;
};

}  // namespace nutmeg::driver

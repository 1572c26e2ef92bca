#pragma once

#include <optional>

namespace nutmeg::host {

/// Says how long each frame was. That is the real time since the one before, stretched or shrunk a
/// little so that the sum keeps to the sound device's clock, which never runs at quite that speed.
class FrameClock {
 public:
  /// Starts counting anew at `now`, in seconds of a steady clock.
  void Restart(double now);
  /// The length of the frame that begins at `now`. `soundLead` is how many seconds the sound has
  /// got beyond the last frame; it may jitter, and is nothing while no sound runs.
  float Tick(double now, std::optional<double> soundLead);

 private:
  double last = 0;
  /// Seconds that the frames are behind the sound, smoothed.
  double behind = 0;
  /// The share by which the device has turned out to run fast.
  double drift = 0;
  bool followsSound = false;
};

}  // namespace nutmeg::host

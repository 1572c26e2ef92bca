#include "host/desktop/frame_clock.h"

#include <algorithm>
#include <utility>

#include "engine/app/time.h"

namespace nutmeg::host {
namespace {

constexpr double shortestFrame = 0.001;
/// Seconds over which the device's blocks are averaged out, and over which a gap is closed.
constexpr double smoothingTime = 0.2;
constexpr double catchUpTime = 0.4;
/// How fast a lasting gap is put down to the device's speed, per second squared.
constexpr double learningRate = 0.7;
/// The largest share by which a frame is stretched or shrunk.
constexpr double maxStretch = 0.08;

double Gently(double stretch) { return std::clamp(stretch, -maxStretch, maxStretch); }

}  // namespace

void FrameClock::Restart(double now) {
  last = now;
  followsSound = false;
}

float FrameClock::Tick(double now, std::optional<double> soundLead) {
  const double elapsed = std::max(now - std::exchange(last, now), shortestFrame);
  if (!soundLead || elapsed >= Time::maxFrameTime) {
    followsSound = false;
    return static_cast<float>(elapsed);
  }
  // The sound has just started again. After such a break one odd frame does not show.
  if (!std::exchange(followsSound, true)) {
    behind = 0;
    return static_cast<float>(std::max(*soundLead, shortestFrame));
  }
  behind += (*soundLead - elapsed * (1 + drift) - behind) * elapsed / smoothingTime;
  drift = Gently(drift + behind * elapsed * learningRate);
  const double stretch = Gently(drift + behind / catchUpTime);
  behind -= elapsed * (stretch - drift);
  return static_cast<float>(elapsed * (1 + stretch));
}

}  // namespace nutmeg::host

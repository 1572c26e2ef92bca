/*
 * Holds the launch's clocks. `Advance` moves them for a game frame, while `AdvanceCover` touches
 * nothing but the cover's delta. The wall clock is asked of the host each time.
 */
#include "engine/app/time.h"

#include "engine/app/app.h"
#include "engine/base/class_wide.h"

namespace nutmeg::engine {
namespace {

/// The newest frame's share in the smoothed frame time.
constexpr float smoothing = 0.2f;

struct Clocks {
  float delta = 0;
  float unscaledDelta = 0;
  float smoothDelta = 0;
  float coverDelta = 0;
  float scale = 1;
  double now = 0;
  double unscaledNow = 0;
  std::int64_t frameCount = 0;
};

ClassWide<Clocks> clocks;

}  // namespace

float Time::Delta() { return clocks.delta; }
float Time::UnscaledDelta() { return clocks.unscaledDelta; }
float Time::SmoothDelta() { return clocks.smoothDelta; }
double Time::Now() { return clocks.now; }
double Time::UnscaledNow() { return clocks.unscaledNow; }
std::int64_t Time::FrameCount() { return clocks.frameCount; }
float Time::Scale() { return clocks.scale; }
// A negative scale becomes 0, and so does NaN, since it fails the comparison.
void Time::SetScale(float scale) { clocks.scale = scale > 0 ? scale : 0; }
float Time::CoverDelta() { return clocks.coverDelta; }

DateTime Time::LocalNow() { return UtcNow().AddSeconds(App::Current().host.UtcOffset()); }
DateTime Time::UtcNow() { return App::Current().host.UtcNow(); }

void Time::Advance(float seconds) {
  clocks.unscaledDelta = seconds;
  clocks.delta = seconds * clocks.scale;
  // The first frame has no earlier average, so it gets the full weight; this relies on the count
  // being raised last. Later, an average of 0.02 and a delta of 0.03 give 0.022.
  clocks.smoothDelta = Lerp(clocks.smoothDelta, clocks.delta, clocks.frameCount ? smoothing : 1);
  clocks.now += clocks.delta;
  clocks.unscaledNow += seconds;
  clocks.coverDelta = 0;
  ++clocks.frameCount;
}

void Time::AdvanceCover(float seconds) { clocks.coverDelta = seconds; }

}  // namespace nutmeg::engine

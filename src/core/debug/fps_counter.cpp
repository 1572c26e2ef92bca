/*
 * Measures the frame rate in two ways on every late update: a ring buffer of single-frame rates
 * gives average, lowest and highest, and a count of frames over half a second gives the current
 * rate. Recording must come before summarising, because it sizes the buffer that the summary
 * divides by and searches.
 */
#include "core/debug/fps_counter.h"

#include <algorithm>
#include <numeric>

#include "engine/app/time.h"

namespace nutmeg::core {
namespace {

/// Keeps the rate of a frame of no length a number.
constexpr float shortestFrame = 1e-6f;

}  // namespace

void FPSCounter::OnCreate() { periodEnd = Time::UnscaledNow() + fpsMeasurePeriod; }

void FPSCounter::OnLateUpdate() {
  RecordFrame();
  SummariseWindow();
  CountPeriod();
}

void FPSCounter::RecordFrame() {
  // The range is public and may change at run time. At least 1 keeps the modulo and the division
  // valid; a new size restarts the window from zeros.
  frameRange = std::max(frameRange, 1);
  if (std::ssize(fpsBuffer) != frameRange) {
    fpsBuffer.assign(frameRange, 0);
    fpsBufferIndex = 0;
  }
  fpsBuffer[fpsBufferIndex] = static_cast<int>(1 / std::max(Time::UnscaledDelta(), shortestFrame));
  fpsBufferIndex = (fpsBufferIndex + 1) % frameRange;
}

void FPSCounter::SummariseWindow() {
  average = static_cast<int>(std::accumulate(fpsBuffer.begin(), fpsBuffer.end(), 0LL) / frameRange);
  const auto [least, most] = std::minmax_element(fpsBuffer.begin(), fpsBuffer.end());
  lowest = *least;
  highest = *most;
}

void FPSCounter::CountPeriod() {
  ++framesInPeriod;
  if (Time::UnscaledNow() <= periodEnd) return;
  // 31 frames in a period of 0.5 s give 62.
  current = static_cast<int>(std::exchange(framesInPeriod, 0) / fpsMeasurePeriod);
  // Moves on from the planned end, not from now, so late frames do not add up to a drift.
  periodEnd += fpsMeasurePeriod;
}

}  // namespace nutmeg::core

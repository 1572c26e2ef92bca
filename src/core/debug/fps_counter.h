#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nutmeg::core {

/// Measures the frame rate, in frames a second of real time.
class FPSCounter final : public Component {
 public:
  static constexpr float fpsMeasurePeriod = 0.5f;

  /// The frames in the measuring window. Those not yet seen count as 0.
  int frameRange = 60;

  int AverageFPS() const { return average; }
  int HighestFPS() const { return highest; }
  int LowestFPS() const { return lowest; }
  /// From the frames counted in the last whole period.
  int CurentFPS() const { return current; }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  void RecordFrame();
  void SummariseWindow();
  void CountPeriod();

  std::vector<int> fpsBuffer;
  int fpsBufferIndex = 0;
  double periodEnd = 0;
  int framesInPeriod = 0;
  int average = 0, highest = 0, lowest = 0, current = 0;
};

}  // namespace nutmeg::core

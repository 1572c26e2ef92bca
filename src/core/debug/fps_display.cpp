/*
 * Copies the counter's four numbers into their labels on each late update and colours them by the
 * thresholds in coloring. The counter is looked up once, on creation; without it the labels keep
 * their text.
 */
#include "core/debug/fps_display.h"

namespace nutmeg::core {

void FPSDisplay::OnCreate() {
  fpsCounter = node.Get<FPSCounter>();
  TextMesh* const labels[] = {highestFPSLabel, averageFPSLabel, lowestFPSLabel, currentFPSLabel};
  if (coloring.size() < std::size(labels)) return;
  for (std::size_t i = 0; i < std::size(labels); ++i) {
    if (labels[i]) labels[i]->color = coloring[i].color;
  }
}

void FPSDisplay::OnLateUpdate() {
  if (!fpsCounter) return;
  Show(highestFPSLabel, fpsCounter->HighestFPS());
  Show(averageFPSLabel, fpsCounter->AverageFPS());
  Show(lowestFPSLabel, fpsCounter->LowestFPS());
  Show(currentFPSLabel, fpsCounter->CurentFPS());
}

void FPSDisplay::Show(TextMesh* label, int fps) const {
  if (!label) return;
  // Two digits are all there is room for, so 144 shows as 99. The colour below still goes by the
  // full number.
  const int shown = std::clamp(fps, 0, 99);
  label->text = {static_cast<char>('0' + shown / 10), static_cast<char>('0' + shown % 10)};
  if (!updateColor) return;
  // The first match wins, so entries must run from the highest minimum down: with 60 before 30, a
  // rate of 45 takes the second. A rate below them all leaves the colour as it was.
  const auto reached = std::find_if(coloring.begin(), coloring.end(), [fps](const FPSColor& entry) {
    return entry.minimumFPS <= fps;
  });
  if (reached != coloring.end()) label->color = reached->color;
}

}  // namespace nutmeg::core

#pragma once

#include <vector>

#include "core/debug/fps_counter.h"
#include "engine/render/text_mesh.h"

namespace nutmeg::core {

/// Shows the numbers of the `FPSCounter` on its node, as two digits each.
class FPSDisplay final : public Component {
 public:
  struct FPSColor {
    Color color = Color::white;
    int minimumFPS = 0;
  };

  /// Whether a label takes the colour of the first entry of `coloring` that its number reaches.
  bool updateColor = true;
  Ref<TextMesh> highestFPSLabel, averageFPSLabel, lowestFPSLabel, currentFPSLabel;
  /// With four or more entries, the labels start in the first four colours.
  std::vector<FPSColor> coloring;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  void Show(TextMesh* label, int fps) const;

  Ref<FPSCounter> fpsCounter;
};

}  // namespace nutmeg::core

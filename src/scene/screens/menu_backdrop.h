#pragma once

#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace nutmeg::scene {

/// What lies behind the menus: a gradient of the current song's colours with scenery over it, and
/// floodlight beams that flash with the music. It has a camera of its own, far from the pitch,
/// which draws over the pitch while `Show` holds.
class MenuBackdrop final : public Component {
 public:
  Ref<Node> cameraNode;
  /// Each covers the width of a screen as tall as the layout at this scale, and grows with a wider
  /// one.
  std::vector<std::pair<Ref<Node>, float>> sceneries;

  void Show(bool shown) const {
    if (cameraNode) cameraNode->SetActive(shown);
  }

 private:
  void OnLateUpdate() override;
};

/// Builds it under `root`, hidden.
MenuBackdrop& BuildMenuBackdrop(Node& root);

}  // namespace nutmeg::scene

#pragma once

#include "engine/scene/node.h"

namespace nutmeg::scene {

/// What lies behind the menus: a gradient of the current song's colours with scenery over it, and
/// floodlight beams that flash with the music. It has a camera of its own, far from the pitch,
/// which draws over the pitch while `Show` holds.
class MenuBackdrop final : public Component {
 public:
  Ref<Node> cameraNode;

  void Show(bool shown) const {
    if (cameraNode) cameraNode->SetActive(shown);
  }
};

/// Builds it under `root`, hidden.
MenuBackdrop& BuildMenuBackdrop(Node& root);

}  // namespace nutmeg::scene

#pragma once

#include "engine/render/camera.h"

namespace nutmeg::gameplay {

/// Takes large pictures of what one camera sees, for artwork.
class CameraTakeScreenShot : public Component {
 public:
  /// The picture's size as a multiple of the camera's.
  int UpScale = 4;
  /// Whether the background is left transparent.
  bool AlphaBackground = true;
  Ref<Camera> cameraMain;

  /// Null when there is no graphics device.
  TexturePtr Screenshot();
  /// Puts a `Screenshot` on the user's desktop, named after the time.
  void SaveScreenshot();
};

}  // namespace nutmeg::gameplay

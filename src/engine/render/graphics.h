#pragma once

#include "engine/base/class_wide.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"

namespace nutmeg::engine {

/// The renderer, as the game and the hosts see it.
class Graphics {
 public:
  /// The world is drawn at this share of the screen's resolution; the UI always at the whole.
  /// A software renderer passes over a share so near 1 that it would only slow it down.
  static inline ClassWide<float> resolutionScale{1};
  /// No light casts shadows beyond this kind.
  static inline ClassWide<ShadowKind> shadows{ShadowKind::Soft};
  static inline ClassWide<ShadowResolution> shadowResolution{ShadowResolution::Medium};

  /// The whole picture as it stands now, opaque. Null when there is no graphics device. A
  /// software renderer draws its edges plain, as in its frames, unless the picture is to be
  /// `smooth`: those samples take 17 MB more for a 540 x 960 screen.
  static TexturePtr CaptureScreen(bool smooth = false);

  /// For a host with a window: draws the picture into the current context's own framebuffer, with
  /// its lower left corner at `origin`, and black around it.
  static void DrawToWindow(Pixels origin);

  /// How many draw calls the last picture took.
  static int DrawCalls();
};

}  // namespace nutmeg::engine

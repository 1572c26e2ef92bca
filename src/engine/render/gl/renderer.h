#pragma once

#include <optional>
#include <vector>

#include "engine/app/app.h"
#include "engine/base/class_wide.h"
#include "engine/render/batch/world_batcher.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/render_target.h"

namespace nutmeg::engine {

/// Draws a picture: each camera's shadows and world, and then the canvases. It is made only once
/// something is drawn, and the game reaches it through `Graphics` and `Camera`.
class Renderer final : public System {
 public:
  /// The running `App`'s, with its context made current. Null when there is no graphics device.
  static Renderer* Use();

  void DrawToWindow(Pixels origin);
  TexturePtr CaptureScreen(bool smooth);
  TexturePtr Capture(const Camera& camera, Pixels size);

  static inline ClassWide<int> drawCalls{0};

 private:
  /// Where the world is drawn, and how.
  struct Stage {
    Destination destination;
    /// Whether a camera's background counts as opaque, whatever its colour says.
    bool opaque = true;
    bool cleared = false;
  };

  int SamplesFor(Pixels size) const;
  Pixels WorldSizeFor(Pixels screen) const;
  void BeginPicture();
  void DrawScreen(const Destination& destination, bool hasDepth);
  void FindCameras();
  void DrawCameras(const Destination& destination);
  void DrawCamerasOffScreen(Pixels size, const Destination& destination);
  void DrawCamera(const Camera& camera, Stage& stage);
  void DrawShadows(const Camera& camera, Pixels pictureSize, Pass& pass);
  void DrawCanvases(const Destination& destination);
  void Paint(const Pass& pass, const PixelArea& viewport);

  const bool software = IsSoftwareRenderer();
  /// Known once there has been a window.
  std::optional<int> windowDepthBits;
  /// Whether the picture being drawn takes samples even in software.
  bool smoothing = false;

  WorldBatcher world;
  Painter painter;
  BatchList batches;
  DrawList canvasList;
  std::vector<const Camera*> cameras;
  std::optional<RenderTarget> sampledWorld;
  std::optional<RenderTarget> plainWorld;
  std::optional<ShadowMap> shadowMap;
};

}  // namespace nutmeg::engine

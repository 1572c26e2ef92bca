#pragma once

#include <optional>
#include <vector>

#include "engine/app/app.h"
#include "engine/base/class_wide.h"
#include "engine/render/batch/cover_plan.h"
#include "engine/render/batch/ui_picture_plan.h"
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

  Renderer();

  void DrawToWindow(Pixels origin);
  TexturePtr CaptureScreen(bool smooth);
  TexturePtr Capture(const Camera& camera, Pixels size);

  static inline ClassWide<int> drawCalls{0};
  /// How often a camera's still layers were drawn into their picture.
  static inline ClassWide<int> stillRedraws{0};
  /// How often the UI was drawn into its picture.
  static inline ClassWide<int> uiRedraws{0};
  /// How often the shadow map was drawn.
  static inline ClassWide<int> shadowRedraws{0};

 private:
  using Shown = CoverPlan::Shown;
  using Cover = CoverPlan::Cover;
  using UiPart = UiPicturePlan::Part;
  /// The device's side of the UI's two pictures, which `uiPlan` plans.
  struct UiLayers {
    std::optional<UiLayer> under;
    std::optional<UiLayer> over;

    std::optional<UiLayer>& For(UiPart part) { return part == UiPart::Under ? under : over; }
  };
  /// What the shadow map was last drawn from.
  struct ShadowCasters {
    int side = 0;
    Mat4 view{0};
    BatchList drawn;
  };
  /// Where the world is drawn, and how.
  struct Stage {
    Destination destination;
    /// Whether a camera's background counts as opaque, whatever its colour says.
    bool opaque = true;
    bool cleared = false;
    const Shown* shown = nullptr;
    /// Whether a camera's still layers may come from their picture: only without samples.
    bool keepsStill = false;
    /// Whether the UI's covers lie over this picture, one pixel for one, moved by `coversAt`.
    bool hidden = false;
    Pixels coversAt{0};
  };
  /// A camera's clear and still layers as last drawn, and what they were drawn from.
  struct StillLayers {
    std::optional<RenderTarget> picture;
    int camera = 0;
    Mat4 view{0};
    Mat4 projection{0};
    Color background;
    bool opaque = true;
    BatchList drawn;
  };

  int SamplesFor(Pixels size) const;
  Pixels WorldSizeFor(Pixels screen) const;
  void BeginPicture();
  void DrawScreen(const Destination& destination, bool hasDepth);
  void FindCameras();
  void ListCanvases(const Destination& destination);
  void AddDimmer(const Surface& surface, std::span<const FlatVertex> dimmer,
                 const PixelMapping& mapping, const PixelArea& area, Color color);
  void DrawCameras(const Destination& destination, const Shown* shown, bool keepsStill,
                   std::optional<Pixels> coversAt = std::nullopt);
  void HideUnderCovers(Pixels at);
  void DrawCamerasOffScreen(Pixels size, const Destination& destination);
  void DrawCamera(const Camera& camera, Stage& stage);
  void DrawShadows(const Camera& camera, Pixels pictureSize, Pass& pass);
  /// Whether `moving` could be drawn over the still layers' picture, which is now up to date.
  bool UseStill(const Camera& camera, const Stage& stage, const Pass& pass);
  /// Copies the still layers' picture to what `stage` leaves to be seen.
  void CopyStill(const Stage& stage);
  void DrawUi(const Destination& destination);
  /// Draws the pictures of the UI that the plan keeps.
  void DrawUiPictures(const Destination& destination);
  /// Draws the canvases' triangles; only those of `part`, when it is given.
  void DrawCanvases(const Destination& destination, std::optional<UiPart> part = std::nullopt);
  /// Adds the triangles of that canvas's list from vertex `first` to `end` that show something, and
  /// that may touch `area` when there is one.
  void AddShown(std::size_t canvas, int first, int end, const PixelMapping& mapping,
                const std::optional<PixelArea>& area);
  void Paint(const Pass& pass, const PixelArea& viewport,
             const std::optional<PixelArea>& limit = {});
  /// Paints only what `shown` leaves to be seen, when it is given.
  void PaintShown(const Shown* shown, const Pass& pass, const PixelArea& viewport);

  const bool software = IsSoftwareRenderer();
  /// Known once there has been a window.
  std::optional<int> windowDepthBits;
  /// Whether the picture being drawn takes samples even in software.
  bool smoothing = false;

  WorldBatcher world;
  Painter painter;
  BatchList batches;
  BatchList stillBatches;
  StillLayers still;
  /// One for each canvas, in the order they are drawn, and where each lands in the picture.
  std::vector<DrawList> canvasLists;
  std::vector<PixelMapping> canvasMappings;
  CoverPlan coverPlan;
  std::vector<const Camera*> cameras;
  std::optional<RenderTarget> sampledWorld;
  std::optional<RenderTarget> plainWorld;
  std::optional<ShadowMap> shadowMap;
  ShadowCasters shadowCasters;
  UiPicturePlan uiPlan;
  UiLayers uiLayers;
  /// While the UI is drawn by parts: the part.
  std::optional<UiPart> partDrawn;
};

}  // namespace nutmeg::engine

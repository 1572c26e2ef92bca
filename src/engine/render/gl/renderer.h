#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/app/app.h"
#include "engine/base/class_wide.h"
#include "engine/render/batch/cover.h"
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
  /// What the UI leaves to be seen of what lies under some part of it.
  struct Shown {
    bool all = true;
    /// When not all: the pixels, apart from one another.
    std::vector<PixelArea> areas;
  };
  /// Part of the UI that hides all that is drawn before it: where its triangles start in the list
  /// of that canvas, and the pixels that it paints over.
  struct Cover {
    std::size_t canvas;
    int vertex;
    PixelArea area;
  };
  /// Two dimmers drawn as one: the one under in the colour of both, and the one over not at all.
  struct Fold {
    struct Dimmer {
      std::size_t canvas;
      int vertex;
      Color color;
    };
    Dimmer under;
    Dimmer over;
    Color color;
    /// Around all that is seen between them, where both are drawn as they are.
    PixelArea between;
  };
  /// An opaque rectangle of a batch, and the first and last quads that paint it.
  struct OpaqueRun {
    int first;
    int last;
    Rect rect;
  };
  /// Where a triangle of the UI is drawn: in the picture under what changes, with what changes
  /// (drawn afresh each frame), or in the picture over it.
  enum class UiPart : std::uint8_t { Under, Moving, Over };
  /// A picture of some of the UI, and the pixels around all that it holds; drawn afresh when it
  /// would cost more to lay over than to draw.
  struct UiPicture {
    std::optional<UiLayer> layer;
    PixelArea around;
    bool kept = false;
  };
  /// The canvases as last listed, and when each of their triangles last changed. Once they have
  /// stood still for a frame, the triangles that changed lately are drawn afresh each frame, and
  /// the others come from two pictures, one under them and one over them.
  struct StillUi {
    std::vector<DrawList> lists;
    /// How often each batch's texture had been edited.
    std::vector<int> edits;
    PixelArea area;
    int frame = 0;
    /// For each triangle of the canvases, in the order they are drawn.
    std::vector<int> changedAt;
    /// Whether the lists, the covers and the fold were as in the frame before.
    bool settled = false;
    std::vector<Cover> lastCovers;
    std::optional<Fold> lastFold;
    /// Once there are pictures: each triangle's part, and what they were drawn with.
    std::vector<UiPart> parts;
    int keptAt = 0;
    int movingWhenKept = 0;
    std::vector<Cover> covers;
    std::optional<Fold> fold;
    /// The triangles under what changes that lie after a changing one, and their pixels.
    std::vector<std::pair<int, PixelArea>> underAfterMoving;
    UiPicture under;
    UiPicture over;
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
  void FindCovers(std::size_t canvas, const PixelMapping& mapping);
  /// The part of an upright quad that surely paints opaque pixels, in world x and y.
  std::optional<Rect> OpaquePart(std::span<const FlatVertex, 6> quad, const Rect& rect,
                                 const TexturePtr& texture, const PixelMapping& mapping,
                                 float leastPixels);
  void JoinOpaqueParts();
  void PlanShown(const PixelArea& screen);
  void FindFold(const PixelArea& screen);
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
  /// Whether the canvases list as many triangles as in the last frame, in the same batches.
  bool SameUiBatches(std::size_t count, const PixelArea& area) const;
  /// Notes which triangles changed since the last frame; false when one outside the moving part
  /// did.
  bool NoteUiChanges(std::size_t count);
  int MovingUiTriangles() const;
  /// Shares the triangles out among the parts, and draws the pictures.
  void KeepUi(const Destination& destination);
  /// Whether the moving part still lies apart from what is under it but drawn after it.
  bool MovingStaysApart(const PixelArea& screen) const;
  static bool SameCovers(const std::vector<Cover>& a, const std::vector<Cover>& b);
  static bool SameFold(const std::optional<Fold>& a, const std::optional<Fold>& b);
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
  /// One for each canvas, in the order they are drawn.
  std::vector<DrawList> canvasLists;
  std::vector<Cover> covers;
  std::vector<OpaqueRun> opaqueParts;
  std::optional<Fold> fold;
  /// For each cover, what it and those after it leave to be seen of all that is drawn before it;
  /// the last for what comes after every cover.
  std::vector<Shown> shown;
  std::vector<const Camera*> cameras;
  std::optional<RenderTarget> sampledWorld;
  std::optional<RenderTarget> plainWorld;
  std::optional<ShadowMap> shadowMap;
  ShadowCasters shadowCasters;
  StillUi ui;
  /// While the UI is drawn by parts: the part, and where each canvas's triangles start among all.
  std::optional<UiPart> partDrawn;
  std::vector<int> firstTriangles;
};

}  // namespace nutmeg::engine

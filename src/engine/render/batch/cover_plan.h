#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/batch/cover.h"

namespace nutmeg::engine {

/// Finds, in the canvases' lists, the UI's covers (opaque upright rectangles that hide all that is
/// drawn before them), what each leaves to be seen of the screen, and two dimmers that may dim as
/// one. The renderer draws what lies under a cover only in those pieces.
class CoverPlan {
 public:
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

  /// Forgets the covers of the last picture.
  void Begin();
  /// Finds the covers in the next canvas's list, as it lands in the picture through `mapping`.
  /// Canvases are added in the order they are drawn, each once it is listed.
  void AddCanvas(const DrawList& list, const PixelMapping& mapping);
  /// Once every canvas is added, with their lists in that order: what each cover leaves to be seen
  /// of `screen`, and the fold.
  void Finish(std::span<const DrawList> lists, const PixelArea& screen);

  /// In the order they are drawn.
  const std::vector<Cover>& Covers() const { return covers; }
  /// For each cover, what it and those after it leave to be seen of all that is drawn before it;
  /// the last for what comes after every cover.
  const std::vector<Shown>& ShownUnder() const { return shown; }
  const std::optional<Fold>& FoldedDimmers() const { return fold; }

  /// What a part of a texture shows, as the device holds it. Needed for the covers of pictures.
  std::function<Coverage(const TexturePtr& texture, const Rect& uv)> coverageOf;

 private:
  /// An opaque rectangle of a batch, and the first and last quads that paint it.
  struct OpaqueRun {
    int first;
    int last;
    Rect rect;
  };

  void FindCovers(std::size_t canvas, const DrawList& list, const PixelMapping& mapping);
  /// The part of an upright quad that surely paints opaque pixels, in world x and y.
  std::optional<Rect> OpaquePart(std::span<const FlatVertex, 6> quad, const Rect& rect,
                                 const TexturePtr& texture, const PixelMapping& mapping,
                                 float leastPixels);
  void JoinOpaqueParts();
  void PlanShown(const PixelArea& screen);
  void FindFold(std::span<const DrawList> lists, const PixelArea& screen);

  std::vector<Cover> covers;
  std::vector<OpaqueRun> opaqueParts;
  std::vector<PixelMapping> mappings;
  std::optional<Fold> fold;
  std::vector<Shown> shown;
};

}  // namespace nutmeg::engine

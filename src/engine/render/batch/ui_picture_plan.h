#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/batch/cover_plan.h"

namespace nutmeg::engine {

/// Plans the UI's two pictures. Each frame it compares the canvases' lists with the last frame's:
/// a triangle that changed lately is moving. Once the lists have stood still for a frame, the
/// moving triangles are drawn afresh each frame, and the others come from two pictures, one under
/// them and one over them; it says which triangle goes where, and when the pictures must be drawn
/// again.
class UiPicturePlan {
 public:
  /// Where a triangle of the UI is drawn: in the picture under what changes, with what changes
  /// (drawn afresh each frame), or in the picture over it.
  enum class Part : std::uint8_t { Under, Moving, Over };
  /// One of the pictures: whether it is worth drawing, as it paints more pixels than lie in the
  /// rectangle around all that it holds, and that rectangle.
  struct Picture {
    PixelArea around;
    bool kept = false;
  };

  /// Compares this frame's lists, one for each canvas in the order they are drawn, with the last
  /// frame's, and when the pictures must be drawn again shares the triangles out among the parts
  /// anew; then it answers true. `mappings` are the canvases' own, into `area`.
  bool Plan(std::span<const DrawList> lists, std::span<const PixelMapping> mappings,
            const PixelArea& area, const std::vector<CoverPlan::Cover>& covers,
            const std::optional<CoverPlan::Fold>& fold);
  /// Keeps this frame's lists, which the next frame's are compared with.
  void Remember(std::span<const DrawList> lists, const PixelArea& area);

  /// Whether the UI is drawn by its parts, with one of the pictures at least.
  bool DrawsByParts() const { return !parts.empty() && (under.kept || over.kept); }
  /// The part of the triangle that starts at `vertex` of that canvas's list, while there are parts.
  Part PartOf(std::size_t canvas, int vertex) const {
    return parts[static_cast<std::size_t>(firstTriangles[canvas] + vertex / 3)];
  }
  /// For each triangle of the canvases, in the order they are drawn; empty when there are no parts.
  std::span<const Part> Parts() const { return parts; }
  const Picture& Under() const { return under; }
  const Picture& Over() const { return over; }

 private:
  /// Whether the canvases list as many triangles as in the last frame, in the same batches.
  bool SameBatches(std::span<const DrawList> lists, const PixelArea& area) const;
  /// Notes which triangles changed since the last frame; false when one outside the moving part
  /// did.
  bool NoteChanges(std::span<const DrawList> lists);
  int MovingTriangles() const;
  /// Shares the triangles out among the parts.
  void ShareOut(std::span<const DrawList> lists, std::span<const PixelMapping> mappings,
                const std::vector<CoverPlan::Cover>& covers,
                const std::optional<CoverPlan::Fold>& fold);
  /// Whether the moving part still lies apart from what is under it but drawn after it.
  bool MovingStaysApart(std::span<const DrawList> lists,
                        std::span<const PixelMapping> mappings) const;

  /// The canvases as last listed.
  std::vector<DrawList> lastLists;
  /// How often each batch's texture had been edited.
  std::vector<int> edits;
  PixelArea lastArea;
  int frame = 0;
  /// Where each canvas's triangles start among all, and after the last, how many there are.
  std::vector<int> firstTriangles;
  /// For each triangle of the canvases, in the order they are drawn.
  std::vector<int> changedAt;
  /// Whether the lists, the covers and the fold were as in the frame before.
  bool settled = false;
  std::vector<CoverPlan::Cover> lastCovers;
  std::optional<CoverPlan::Fold> lastFold;
  /// Once there are pictures: each triangle's part, and what they were drawn with.
  std::vector<Part> parts;
  int keptAt = 0;
  int movingWhenKept = 0;
  std::vector<CoverPlan::Cover> keptCovers;
  std::optional<CoverPlan::Fold> keptFold;
  /// The triangles under what changes that lie after a changing one, and their pixels.
  std::vector<std::pair<int, PixelArea>> underAfterMoving;
  Picture under;
  Picture over;
};

}  // namespace nutmeg::engine

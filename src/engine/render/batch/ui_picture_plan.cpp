#include "engine/render/batch/ui_picture_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace nutmeg::engine {
namespace {

/// A triangle of the UI counts as moving for this many frames after it last changed.
constexpr int movingFrames = 30;
/// How far, in pixels, what moves may stray from where it was when the UI's pictures were drawn
/// before they have to be drawn again.
constexpr int strayPixels = 8;

// How many pixels a triangle paints.
double PixelsPainted(std::span<const FlatVertex> triangle, const PixelMapping& mapping) {
  const Vec2 p = mapping.ToPixels(triangle[0].position);
  const Vec2 ab = mapping.ToPixels(triangle[1].position) - p;
  const Vec2 ac = mapping.ToPixels(triangle[2].position) - p;
  return std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
}

using Cover = CoverPlan::Cover;
using Fold = CoverPlan::Fold;

bool SameCovers(const std::vector<Cover>& a, const std::vector<Cover>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Cover& x, const Cover& y) {
    return x.canvas == y.canvas && x.vertex == y.vertex && engine::AreSame(x.area, y.area);
  });
}

bool SameFold(const std::optional<Fold>& a, const std::optional<Fold>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  const auto same = [](const Fold::Dimmer& x, const Fold::Dimmer& y) {
    return x.canvas == y.canvas && x.vertex == y.vertex && x.color == y.color;
  };
  return same(a->under, b->under) && same(a->over, b->over) && a->color == b->color &&
         engine::AreSame(a->between, b->between);
}

}  // namespace

// The UI is drawn in three parts. What changed in the last `movingFrames` frames is drawn afresh
// each frame, with what must lie over it but comes before the last of it. What comes before it
// in the lists, or lies apart from it, comes from a picture laid over the world under it, and
// what comes after it and lies over it from another picture over it. Each triangle is drawn after
// all that it lies over and comes before it in the lists, so the pictures look as if drawn at
// once, but for a level or two of 255. They are made once the lists, the covers and the folded
// dimmers have stood still for two frames, each only where it paints more pixels than lie around
// it, and dropped when any of that changes but for the moving part, or when the moving part comes
// near what is drawn under it; and made again once some of the moving part has stood still.
bool UiPicturePlan::Plan(std::span<const DrawList> lists, std::span<const PixelMapping> mappings,
                         const PixelArea& area, const std::vector<CoverPlan::Cover>& covers,
                         const std::optional<CoverPlan::Fold>& fold) {
  const std::size_t count = lists.size();
  firstTriangles.assign(count + 1, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const auto triangles = static_cast<int>(lists[i].Vertices().size() / 3);
    firstTriangles[i + 1] = firstTriangles[i] + triangles;
  }
  ++frame;
  const bool sameBatches = SameBatches(lists, area);
  bool keeps = !parts.empty();
  if (!sameBatches) {
    // What moves shows from the next frame on.
    changedAt.assign(static_cast<std::size_t>(firstTriangles.back()), frame - movingFrames);
    keeps = false;
  } else if (!NoteChanges(lists)) {
    keeps = false;
  }
  if (keeps && (!SameCovers(keptCovers, covers) || !SameFold(keptFold, fold) ||
                !MovingStaysApart(lists, mappings))) {
    keeps = false;
  }
  if (keeps && frame - keptAt >= movingFrames && MovingTriangles() < movingWhenKept) {
    keeps = false;
  }
  if (!keeps) parts.clear();
  const bool sameCovers = SameCovers(covers, lastCovers) && SameFold(fold, lastFold);
  const bool sharesOut = !keeps && sameBatches && sameCovers && settled;
  if (sharesOut) ShareOut(lists, mappings, covers, fold);
  settled = sameBatches && sameCovers;
  lastCovers = covers;
  lastFold = fold;
  return sharesOut;
}

void UiPicturePlan::Remember(std::span<const DrawList> lists, const PixelArea& area) {
  lastLists.assign(lists.begin(), lists.end());
  edits.clear();
  for (const DrawList& list : lastLists) {
    for (const DrawList::Batch& batch : list.Batches()) {
      edits.push_back(batch.texture ? batch.texture->Edits() : 0);
    }
  }
  lastArea = area;
}

bool UiPicturePlan::SameBatches(std::span<const DrawList> lists, const PixelArea& area) const {
  const std::size_t count = lists.size();
  if (lastLists.size() != count || !engine::AreSame(lastArea, area)) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const DrawList& now = lists[i];
    const DrawList& before = lastLists[i];
    if (now.Vertices().size() != before.Vertices().size()) return false;
    const bool sameBatches = std::equal(
        now.Batches().begin(), now.Batches().end(), before.Batches().begin(),
        before.Batches().end(), [](const DrawList::Batch& x, const DrawList::Batch& y) {
          return x.texture == y.texture && x.clip == y.clip && x.firstVertex == y.firstVertex &&
                 x.vertexCount == y.vertexCount && x.additive == y.additive;
        });
    if (!sameBatches) return false;
  }
  return true;
}

// A triangle changes with any of its vertices, or with an edit of its texture.
bool UiPicturePlan::NoteChanges(std::span<const DrawList> lists) {
  bool outside = false;
  const auto changed = [&](int triangle) {
    changedAt[static_cast<std::size_t>(triangle)] = frame;
    if (!parts.empty() && parts[static_cast<std::size_t>(triangle)] != Part::Moving) {
      outside = true;
    }
  };
  std::size_t edit = 0;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const auto now = lists[i].Vertices();
    const auto before = lastLists[i].Vertices();
    const int first = firstTriangles[i];
    for (const DrawList::Batch& batch : lists[i].Batches()) {
      if (batch.texture && batch.texture->Edits() != edits[edit]) {
        for (int v = batch.firstVertex; v + 3 <= batch.firstVertex + batch.vertexCount; v += 3) {
          changed(first + v / 3);
        }
      }
      ++edit;
    }
    for (std::size_t v = 0; v + 3 <= now.size(); v += 3) {
      if (std::memcmp(&now[v], &before[v], 3 * sizeof(FlatVertex)) != 0) {
        changed(first + static_cast<int>(v / 3));
      }
    }
  }
  return !outside;
}

int UiPicturePlan::MovingTriangles() const {
  return static_cast<int>(std::count_if(changedAt.begin(), changedAt.end(),
                                        [&](int at) { return frame - at < movingFrames; }));
}

// In the order of the lists: a triangle is moving when it changed lately. One that lies over the
// moving part or the picture over it is drawn with the moving part when it comes before the
// last moving triangle, and in the picture over it when after; the others lie in the picture
// under it. The places of the moving part are taken a little larger, as it may move on.
void UiPicturePlan::ShareOut(std::span<const DrawList> lists,
                             std::span<const PixelMapping> mappings,
                             const std::vector<CoverPlan::Cover>& covers,
                             const std::optional<CoverPlan::Fold>& fold) {
  const auto moving = [&](int triangle) {
    return frame - changedAt[static_cast<std::size_t>(triangle)] < movingFrames;
  };
  int firstMoving = -1;
  int lastMoving = -1;
  int movingCount = 0;
  for (int t = 0; t < firstTriangles.back(); ++t) {
    if (!moving(t)) continue;
    if (firstMoving < 0) firstMoving = t;
    lastMoving = t;
    ++movingCount;
  }
  parts.assign(static_cast<std::size_t>(firstTriangles.back()), Part::Under);
  underAfterMoving.clear();
  std::vector<PixelArea> movingAreas;
  std::vector<PixelArea> overAreas;
  const auto meets = [](const std::vector<PixelArea>& areas, const PixelArea& box) {
    return std::any_of(areas.begin(), areas.end(),
                       [&](const PixelArea& area) { return !Overlap(area, box).IsEmpty(); });
  };
  double pixels[2] = {0, 0};
  PixelArea around[2];
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const PixelMapping& mapping = mappings[i];
    const auto vertices = lists[i].Vertices();
    for (int v = 0; v + 3 <= static_cast<int>(vertices.size());) {
      // The two triangles of a folded dimmer go together.
      const bool dimmer = fold && ((fold->under.canvas == i && fold->under.vertex == v) ||
                                   (fold->over.canvas == i && fold->over.vertex == v));
      const int size = dimmer ? 6 : 3;
      const int t = firstTriangles[i] + v / 3;
      const auto shape =
          vertices.subspan(static_cast<std::size_t>(v), static_cast<std::size_t>(size));
      const PixelArea box = mapping.Touched(shape);
      const bool moves = moving(t) || (dimmer && moving(t + 1));
      Part part = Part::Under;
      if (moves) {
        part = Part::Moving;
      } else if (meets(overAreas, box)) {
        part = Part::Over;
      } else if (meets(movingAreas, box)) {
        part = t < lastMoving ? Part::Moving : Part::Over;
      }
      for (int k = 0; k < size / 3; ++k) parts[static_cast<std::size_t>(t + k)] = part;
      if (part == Part::Moving && !box.IsEmpty()) {
        movingAreas.push_back(moves ? PixelArea{box.min - strayPixels, box.max + strayPixels}
                                    : box);
      } else if (part == Part::Over) {
        overAreas.push_back(box);
      } else if (firstMoving >= 0 && t > firstMoving) {
        underAfterMoving.emplace_back(t, box);
      }
      if (part != Part::Moving && !box.IsEmpty()) {
        const int which = part == Part::Under ? 0 : 1;
        for (int k = 0; k < size; k += 3) {
          pixels[which] += PixelsPainted(shape.subspan(static_cast<std::size_t>(k), 3), mapping);
        }
        around[which] = around[which].IsEmpty() ? box : Around(std::array{around[which], box});
      }
      v += size;
    }
  }
  keptAt = frame;
  movingWhenKept = movingCount;
  keptCovers = covers;
  keptFold = fold;
  for (const int which : {0, 1}) {
    Picture& picture = which == 0 ? under : over;
    picture.kept =
        !around[which].IsEmpty() && pixels[which] >= static_cast<double>(AreaOf(around[which]));
    if (picture.kept) picture.around = around[which];
  }
}

// Each moving triangle, as it lies now, against what lies under it but comes after it; first each
// run of them together.
bool UiPicturePlan::MovingStaysApart(std::span<const DrawList> lists,
                                     std::span<const PixelMapping> mappings) const {
  if (underAfterMoving.empty()) return true;
  std::vector<std::pair<int, PixelArea>> run;
  PixelArea aroundRun;
  const auto meetsUnder = [&](int after, const PixelArea& box) {
    return std::any_of(underAfterMoving.begin(), underAfterMoving.end(), [&](const auto& lower) {
      return lower.first > after && !Overlap(lower.second, box).IsEmpty();
    });
  };
  const auto apart = [&] {
    if (run.empty() || !meetsUnder(run.front().first, aroundRun)) return true;
    return std::none_of(run.begin(), run.end(), [&](const auto& moving) {
      return meetsUnder(moving.first, moving.second);
    });
  };
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const PixelMapping& mapping = mappings[i];
    const auto vertices = lists[i].Vertices();
    for (std::size_t v = 0; v + 3 <= vertices.size(); v += 3) {
      const int t = firstTriangles[i] + static_cast<int>(v / 3);
      if (parts[static_cast<std::size_t>(t)] != Part::Moving) {
        if (!apart()) return false;
        run.clear();
        continue;
      }
      const PixelArea box = mapping.Touched(vertices.subspan(v, 3));
      if (box.IsEmpty()) continue;
      aroundRun = run.empty() ? box : Around(std::array{aroundRun, box});
      run.emplace_back(t, box);
    }
  }
  return apart();
}

}  // namespace nutmeg::engine

#include "engine/render/batch/cover_plan.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/ui/projection.h"

namespace nutmeg::engine {
namespace {

/// Smaller opaque parts of the UI are not worth drawing what lies under them in pieces.
constexpr float leastCoverShare = 0.015f;
/// Smaller quads are not searched for an opaque part to join with others.
constexpr float leastPartShare = 0.003f;
/// How near in the list, in vertices, the parts of one cover are: the nine slices of a picture.
constexpr int joinReach = 9 * 6;
/// Sides this near, as a share of how far they lie from the origin, meet.
constexpr float joinDoubt = 1e-5f;
/// What is left to be seen under the UI is drawn in at most this many pieces.
constexpr std::size_t mostPieces = 16;

/// One quad of one colour, neither clear nor opaque, that paints every pixel of the screen.
bool IsDimmer(std::span<const FlatVertex> quad, const std::optional<Rect>& clip,
              const PixelMapping& mapping) {
  const Rect rect = UprightRectangle(std::span<const FlatVertex, 6>(quad.data(), 6));
  if (!HasArea(rect)) return false;
  const Color color = quad[0].color;
  if (!(color.a > 0 && color.a < 1)) return false;
  for (const FlatVertex& vertex : quad) {
    if (vertex.color != color) return false;
  }
  const auto whole = [&](const PixelArea& area) {
    return Overlap(area, mapping.viewport).Size() == mapping.viewport.Size();
  };
  return whole(PaintedPixels(rect, mapping)) && (!clip || whole(mapping.Clipped(*clip)));
}

/// One colour laid over another, as a colour that does what both do: it lets through what both let
/// through.
Color Over(Color under, Color over) {
  const float through = (1 - under.a) * (1 - over.a);
  const float alpha = 1 - through;
  const auto channel = [&](float a, float b) {
    return (b * over.a + a * under.a * (1 - over.a)) / alpha;
  };
  return {channel(under.r, over.r), channel(under.g, over.g), channel(under.b, over.b), alpha};
}

}  // namespace

void CoverPlan::Begin() {
  covers.clear();
  mappings.clear();
}

void CoverPlan::AddCanvas(const DrawList& list, const PixelMapping& mapping) {
  mappings.push_back(mapping);
  FindCovers(mappings.size() - 1, list, mapping);
}

void CoverPlan::Finish(std::span<const DrawList> lists, const PixelArea& screen) {
  PlanShown(screen);
  FindFold(lists, screen);
}

// Opaque rectangles that meet along a whole side, such as a sliced card's middle and the opaque
// bands of its edges, hide what lies under them as one.
void CoverPlan::FindCovers(std::size_t canvas, const DrawList& list, const PixelMapping& mapping) {
  const long long least = std::llround(leastCoverShare * AreaOf(mapping.viewport));
  const float leastPart = leastPartShare * static_cast<float>(AreaOf(mapping.viewport));
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.additive) continue;
    const PixelArea allowed = batch.clip ? mapping.Clipped(*batch.clip) : mapping.viewport;
    const int end = batch.firstVertex + batch.vertexCount;
    opaqueParts.clear();
    for (int vertex = batch.firstVertex; vertex + 6 <= end;) {
      const std::span<const FlatVertex, 6> quad(list.Vertices().data() + vertex, 6);
      const Rect rect = UprightRectangle(quad);
      const std::optional<Rect> part =
          HasArea(rect) ? OpaquePart(quad, rect, batch.texture, mapping, leastPart) : std::nullopt;
      if (!part) {
        vertex += 3;
        continue;
      }
      opaqueParts.push_back({vertex, vertex, *part});
      vertex += 6;
    }
    JoinOpaqueParts();
    for (const OpaqueRun& part : opaqueParts) {
      const PixelArea area = Overlap(PaintedPixels(part.rect, mapping), allowed);
      if (AreaOf(area) >= least) covers.push_back({canvas, part.first, area});
    }
  }
  // A joined cover starts where its first part does, so they may have come out of order.
  std::sort(covers.begin(), covers.end(), [](const Cover& a, const Cover& b) {
    return std::pair(a.canvas, a.vertex) < std::pair(b.canvas, b.vertex);
  });
}

// The opaque part of a quad of full opacity: all of it when its picture is opaque there, or else
// what is left once the rows or columns along one side, where a card's rounded edge fades out,
// are taken off.
std::optional<Rect> CoverPlan::OpaquePart(std::span<const FlatVertex, 6> quad, const Rect& rect,
                                          const TexturePtr& texture, const PixelMapping& mapping,
                                          float leastPixels) {
  for (const FlatVertex& vertex : quad) {
    if (!(vertex.color.a >= 1)) return std::nullopt;
  }
  if (!texture) return rect;
  const Rect uv = UvBounds(quad);
  const Coverage whole = coverageOf(texture, uv);
  if (whole == Coverage::Opaque) return rect;
  if (whole == Coverage::Clear || texture->repeats) return std::nullopt;
  // Off the screen too, since it may join others there.
  const Vec2 extent = mapping.ToPixels(Vec3(rect.Max(), 0)) - mapping.ToPixels(Vec3(rect.Min(), 0));
  if (std::abs(extent.x * extent.y) < leastPixels) return std::nullopt;

  // Upright quads whose picture is upright too: u goes with x alone, and v with y.
  const auto uAt = [&](float x) { return x == rect.Min().x ? 0 : 1; };
  const auto vAt = [&](float y) { return y == rect.Min().y ? 0 : 1; };
  // The u at the low and the high x, and the v at the low and the high y.
  float sides[2][2] = {};
  bool seen[2][2] = {};
  for (const FlatVertex& vertex : quad) {
    const int atX = uAt(vertex.position.x);
    const int atY = vAt(vertex.position.y);
    for (auto [axis, at, value] :
         {std::tuple(0, atX, vertex.uv.x), std::tuple(1, atY, vertex.uv.y)}) {
      if (seen[axis][at] && sides[axis][at] != value) return std::nullopt;
      seen[axis][at] = true;
      sides[axis][at] = value;
    }
  }
  const Vec2 texels(texture->Size());
  std::optional<Rect> best;
  float bestArea = 0;
  for (int axis = 0; axis < 2; ++axis) {
    const float span = sides[axis][1] - sides[axis][0];
    const int count = static_cast<int>(std::lround(std::abs(span) * texels[axis]));
    if (count < 2) continue;
    for (int from = 0; from < 2; ++from) {
      // The share of the quad left once `cut` texels are taken off its low or high side, and the
      // part of the picture that is left.
      const auto shrunk = [&](int cut) {
        const float kept = 1 - static_cast<float>(cut) / static_cast<float>(count);
        Rect part = uv;
        const float low = from == 0 ? sides[axis][0] + span * (1 - kept) : sides[axis][0];
        const float high = from == 0 ? sides[axis][1] : sides[axis][1] - span * (1 - kept);
        part.position[axis] = std::min(low, high);
        part.size[axis] = std::abs(high - low);
        return std::pair(kept, part);
      };
      // Taking more off leaves less, which is opaque whenever more was: so the least cut is found
      // by halving.
      int notEnough = 0;
      int enough = count;
      while (enough - notEnough > 1) {
        const int cut = (notEnough + enough) / 2;
        (coverageOf(texture, shrunk(cut).second) == Coverage::Opaque ? enough : notEnough) = cut;
      }
      if (enough >= count) continue;
      const float kept = shrunk(enough).first;
      const float area = kept * rect.size.x * rect.size.y;
      if (area <= bestArea) continue;
      Rect part = rect;
      part.size[axis] *= kept;
      if (from == 0) part.position[axis] = rect.Max()[axis] - part.size[axis];
      best = part;
      bestArea = area;
    }
  }
  return best;
}

// Of two parts of a batch that meet along a whole side, the pair that makes the largest rectangle
// becomes one, over and over. Only near neighbours in the list are tried: the slices of one picture
// are drawn one after another.
void CoverPlan::JoinOpaqueParts() {
  const auto meet = [](const Rect& a, const Rect& b, int axis) {
    const int other = 1 - axis;
    const float doubt =
        joinDoubt * std::max({1.f, std::abs(a.Max()[axis]), std::abs(b.Max()[axis])});
    const bool sameSpan = std::abs(a.Min()[other] - b.Min()[other]) <= doubt &&
                          std::abs(a.Max()[other] - b.Max()[other]) <= doubt;
    const bool touch = std::abs(a.Max()[axis] - b.Min()[axis]) <= doubt ||
                       std::abs(b.Max()[axis] - a.Min()[axis]) <= doubt;
    return sameSpan && touch;
  };
  for (;;) {
    std::size_t bestA = 0, bestB = 0;
    float bestArea = 0;
    for (std::size_t a = 0; a < opaqueParts.size(); ++a) {
      for (std::size_t b = a + 1; b < opaqueParts.size(); ++b) {
        if (opaqueParts[b].first - opaqueParts[a].last > joinReach) break;
        const Rect& one = opaqueParts[a].rect;
        const Rect& two = opaqueParts[b].rect;
        if (!meet(one, two, 0) && !meet(one, two, 1)) continue;
        const Vec2 low = glm::min(one.Min(), two.Min());
        const Vec2 size = glm::max(one.Max(), two.Max()) - low;
        if (size.x * size.y > bestArea) {
          bestArea = size.x * size.y;
          bestA = a;
          bestB = b;
        }
      }
    }
    if (bestArea == 0) return;
    OpaqueRun& one = opaqueParts[bestA];
    const OpaqueRun& two = opaqueParts[bestB];
    const Vec2 low = glm::min(one.rect.Min(), two.rect.Min());
    one = {std::min(one.first, two.first),
           std::max(one.last, two.last),
           {low, glm::max(one.rect.Max(), two.rect.Max()) - low}};
    opaqueParts.erase(opaqueParts.begin() + static_cast<std::ptrdiff_t>(bestB));
  }
}

// From the last cover back, each takes its pixels from what those before it leave to be seen.
void CoverPlan::PlanShown(const PixelArea& screen) {
  shown.assign(covers.size() + 1, {});
  Shown left;
  for (std::size_t k = covers.size(); k-- > 0;) {
    std::vector<PixelArea> rest = left.all ? std::vector{screen} : left.areas;
    Subtract(rest, covers[k].area);
    if (rest.size() <= mostPieces) left = {false, std::move(rest)};
    shown[k] = left;
  }
}

// Dimmers are plain quads of one colour, not quite opaque, over the whole screen. Two of them, such
// as a message box's over the pause card's, look as one that lets through what both let through,
// wherever nothing between them is seen; there the one under takes the colour of both, and the one
// over is left out. Where something between them is seen, both are drawn as they are.
void CoverPlan::FindFold(std::span<const DrawList> lists, const PixelArea& screen) {
  fold.reset();
  std::optional<Fold::Dimmer> under;
  PixelArea between;
  const auto add = [&](const PixelArea& area) {
    between = between.IsEmpty()
                  ? area
                  : PixelArea{glm::min(between.min, area.min), glm::max(between.max, area.max)};
  };
  std::size_t next = 0;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const DrawList& list = lists[i];
    const PixelMapping& mapping = mappings[i];
    const auto vertices = list.Vertices();
    for (const DrawList::Batch& batch : list.Batches()) {
      const int end = batch.firstVertex + batch.vertexCount;
      for (int vertex = batch.firstVertex; vertex + 3 <= end; vertex += 3) {
        // What the covers passed since the dimmer under hide of it, the one over still dims.
        while (next < covers.size() &&
               std::pair(covers[next].canvas, covers[next].vertex) <= std::pair(i, vertex)) {
          if (under) add(covers[next].area);
          ++next;
        }
        const Shown& seen = shown[next];
        if (!batch.texture && !batch.additive && vertex + 6 <= end &&
            IsDimmer(vertices.subspan(vertex, 6), batch.clip, mapping)) {
          const Color color = vertices[vertex].color;
          // It is worth it only while most of the screen is left to dim once.
          if (under && 2 * AreaOf(Overlap(between, screen)) < AreaOf(screen)) {
            fold = Fold{
                *under, {i, vertex, color}, Over(under->color, color), Overlap(between, screen)};
            return;
          }
          under = Fold::Dimmer{i, vertex, color};
          between = {};
          vertex += 3;
          continue;
        }
        if (!under) continue;
        const PixelArea touched = mapping.Touched(vertices.subspan(vertex, 3));
        const bool isSeen = seen.all || std::any_of(seen.areas.begin(), seen.areas.end(),
                                                    [&](const PixelArea& area) {
                                                      return !Overlap(touched, area).IsEmpty();
                                                    });
        if (isSeen) add(touched);
      }
    }
  }
}

}  // namespace nutmeg::engine

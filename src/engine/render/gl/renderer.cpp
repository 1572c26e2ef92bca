#include "engine/render/gl/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/app/device.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/projection.h"

namespace nutmeg::engine {
namespace {

constexpr int edgeSamples = 4;
/// A picture with more pixels than this is fine enough without samples, which take much memory.
constexpr float mostPixelsToSample = 4e6f;
constexpr int neededDepthBits = 24;
constexpr float smallestResolutionScale = 0.1f;
/// In software, stretching the world to the screen costs more than a larger scale than this saves.
constexpr float largestSoftwareScale = 0.7f;
/// By `ShadowResolution`.
constexpr int shadowMapSides[] = {512, 1024, 1536, 2048};
/// Smaller opaque parts of the UI are not worth drawing what lies under them in pieces.
constexpr float leastCoverShare = 0.015f;
/// Smaller quads are not searched for an opaque part to join with others.
constexpr float leastPartShare = 0.003f;
/// How near in the list, in vertices, the parts of one cover are: the nine slices of a picture.
constexpr int joinReach = 9 * 6;
/// Sides this near, as a share of how far they lie from the origin, meet.
constexpr float joinDoubt = 1e-5f;
/// What is left to be seen under the UI is drawn in at most this many pieces; a world with more
/// vertices than `mostVerticesInPieces` in one around them all, since each piece takes its
/// vertices through the device again.
constexpr std::size_t mostPieces = 16;
constexpr std::size_t mostVerticesInPieces = 2000;
/// Triangles smaller than this, in UI units squared, are not worth asking whether they show.
constexpr float leastTriangleToAsk = 1000;
/// A picture is sampled from a halving only where it is drawn at less than half its size; at half,
/// it is not, and rounding should not make it seem so.
constexpr float mostTexelsAPixelUnhalved = 2.002f;
/// A triangle of the UI counts as moving for this many frames after it last changed.
constexpr int movingFrames = 30;
/// How far, in pixels, what moves may stray from where it was when the UI's pictures were drawn
/// before they have to be drawn again.
constexpr int strayPixels = 8;

RenderTarget& Ensure(std::optional<RenderTarget>& target, Pixels size, int samples) {
  if (!target || !target->Matches(size, samples)) target.emplace(size, samples);
  return *target;
}

void ClearColor(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearWhole(const Destination& destination, Color color) {
  glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
  ClearColor(color);
}

/// Whether the flat triangles are large on the canvas.
bool IsLarge(std::span<const FlatVertex> triangle) {
  const Vec2 a(triangle[0].position);
  const Vec2 b(triangle[1].position);
  const Vec2 c(triangle[2].position);
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2 >= leastTriangleToAsk;
}

/// Whether the triangle shows its picture nowhere at less than half its size, from how many texels
/// a step of one pixel across, or one up, moves through.
bool NeedsNoHalving(std::span<const FlatVertex> triangle, const PixelMapping& mapping,
                    Pixels pictureSize) {
  const Vec2 a = mapping.ToPixels(triangle[0].position);
  const Vec2 ab = mapping.ToPixels(triangle[1].position) - a;
  const Vec2 ac = mapping.ToPixels(triangle[2].position) - a;
  const float twiceArea = ab.x * ac.y - ab.y * ac.x;
  if (std::abs(twiceArea) < 1e-3f) return false;
  const Vec2 texels(pictureSize);
  const Vec2 toB = (triangle[1].uv - triangle[0].uv) * texels;
  const Vec2 toC = (triangle[2].uv - triangle[0].uv) * texels;
  const Vec2 across = (toB * ac.y - toC * ab.y) / twiceArea;
  const Vec2 up = (toC * ab.x - toB * ac.x) / twiceArea;
  return std::max(glm::length(across), glm::length(up)) <= mostTexelsAPixelUnhalved;
}

Rect UvBounds(std::span<const FlatVertex> triangles) {
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (const FlatVertex& vertex : triangles) {
    low = glm::min(low, vertex.uv);
    high = glm::max(high, vertex.uv);
  }
  return {low, high - low};
}

bool IsHeavy(const BatchList& list) {
  const auto& batches = list.Batches();
  return list.Stream().vertices.size() > mostVerticesInPieces ||
         std::any_of(batches.begin(), batches.end(), [](const auto& batch) { return batch.mesh; });
}

// How many pixels a triangle paints.
double PixelsPainted(std::span<const FlatVertex> triangle, const PixelMapping& mapping) {
  const Vec2 p = mapping.ToPixels(triangle[0].position);
  const Vec2 ab = mapping.ToPixels(triangle[1].position) - p;
  const Vec2 ac = mapping.ToPixels(triangle[2].position) - p;
  return std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
}

PixelArea Around(std::span<const PixelArea> areas) {
  PixelArea around = areas.front();
  for (const PixelArea& area : areas) {
    around = {glm::min(around.min, area.min), glm::max(around.max, area.max)};
  }
  return around;
}

/// Whether all of it is flat and blended, such as sprites, which leave depth alone.
bool IsFlat(const BatchList& list) {
  return std::all_of(list.Batches().begin(), list.Batches().end(), [](const auto& batch) {
    const Surface& surface = batch.surface;
    return !batch.mesh && surface.blending != Blending::Opaque && !surface.lit &&
           !surface.receivesShadows;
  });
}

bool AreSame(const BatchList& a, const BatchList& b) {
  const auto& one = a.Stream();
  const auto& other = b.Stream();
  const auto sameBatch = [](const BatchList::Batch& x, const BatchList::Batch& y) {
    return x.surface == y.surface && x.firstIndex == y.firstIndex && x.indexCount == y.indexCount;
  };
  return one.indices == other.indices &&
         std::ranges::equal(std::as_bytes(std::span(one.vertices)),
                            std::as_bytes(std::span(other.vertices))) &&
         std::equal(a.Batches().begin(), a.Batches().end(), b.Batches().begin(), b.Batches().end(),
                    sameBatch);
}

/// Large meshes never change, so the same mesh in the same place casts the same shadow.
bool AreSameCasters(const BatchList& a, const BatchList& b) {
  const auto sameMesh = [](const BatchList::Batch& x, const BatchList::Batch& y) {
    return x.mesh == y.mesh && x.instance.toWorld == y.instance.toWorld;
  };
  return AreSame(a, b) && std::equal(a.Batches().begin(), a.Batches().end(), b.Batches().begin(),
                                     b.Batches().end(), sameMesh);
}

bool IsEdited(const BatchList& list) {
  return std::any_of(list.Batches().begin(), list.Batches().end(), [](const auto& batch) {
    return batch.surface.texture && batch.surface.texture->HasChanges();
  });
}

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

bool AreSame(const PixelArea& a, const PixelArea& b) { return a.min == b.min && a.max == b.max; }

void ClearArea(const PixelArea& area, Color color) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.min.x, area.min.y, area.Size().x, area.Size().y);
  ClearColor(color);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

Renderer::Renderer() {
  world.coverageOf = [this](const TexturePtr& texture, const Rect& uv) {
    return painter.CoverageOf(texture, uv);
  };
}

Renderer* Renderer::Use() {
  App& app = App::Current();
  return app.host.UseGraphics() ? &app.Get<Renderer>() : nullptr;
}

void Renderer::DrawToWindow(Pixels origin) {
  if (!windowDepthBits) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_DEPTH_BITS, &windowDepthBits.emplace());
  }
  DrawScreen({0, {origin, origin + Screen::Size()}}, *windowDepthBits >= neededDepthBits);
}

TexturePtr Renderer::CaptureScreen(bool smooth) {
  const RenderTarget picture(glm::max(Screen::Size(), 1), 0);
  smoothing = smooth;
  DrawScreen(picture.Whole(), true);
  smoothing = false;
  return picture.Read();
}

TexturePtr Renderer::Capture(const Camera& camera, Pixels size) {
  BeginPicture();
  // A camera's picture is made for itself, and always had samples without a window.
  smoothing = !windowDepthBits;
  const RenderTarget drawn(size, SamplesFor(size));
  Stage stage{drawn.Whole(), false};
  DrawCamera(camera, stage);
  const RenderTarget picture(size, 0);
  drawn.CopyTo(picture.Whole());
  smoothing = false;
  return picture.Read();
}

// In software, samples would make frames slow, and a capture in the middle of play would stall one.
int Renderer::SamplesFor(Pixels size) const {
  const bool affordable = !software || smoothing;
  return affordable && 1.f * size.x * size.y <= mostPixelsToSample ? edgeSamples : 0;
}

Pixels Renderer::WorldSizeFor(Pixels screen) const {
  const float scale = std::clamp(*Graphics::resolutionScale, smallestResolutionScale, 1.f);
  if (software && scale > largestSoftwareScale) return screen;
  return glm::max(Pixels(glm::round(Vec2(screen) * scale)), 1);
}

void Renderer::BeginPicture() {
  drawCalls = 0;
  batches.Clear();
  world.DropUnused();
  painter.DropUnused();
}

// The UI is listed first, since what it covers need not be drawn.
void Renderer::DrawScreen(const Destination& destination, bool hasDepth) {
  BeginPicture();
  FindCameras();
  ListCanvases(destination);
  const Pixels screen = destination.area.Size();
  const Pixels size = WorldSizeFor(screen);
  const Shown& underAll = shown.front();
  if (cameras.empty() || (!underAll.all && underAll.areas.empty())) {
    ClearWhole(destination, Color::black);
  } else if (hasDepth && size == screen && SamplesFor(size) == 0) {
    DrawCameras(destination, &underAll, true, Pixels(0));
  } else {
    DrawCamerasOffScreen(size, destination);
  }
  DrawUi(destination);
}

bool Renderer::SameCovers(const std::vector<Cover>& a, const std::vector<Cover>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Cover& x, const Cover& y) {
    return x.canvas == y.canvas && x.vertex == y.vertex && engine::AreSame(x.area, y.area);
  });
}

bool Renderer::SameFold(const std::optional<Fold>& a, const std::optional<Fold>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  const auto same = [](const Fold::Dimmer& x, const Fold::Dimmer& y) {
    return x.canvas == y.canvas && x.vertex == y.vertex && x.color == y.color;
  };
  return same(a->under, b->under) && same(a->over, b->over) && a->color == b->color &&
         engine::AreSame(a->between, b->between);
}

// The UI is drawn in three parts. What changed in the last `movingFrames` frames is drawn afresh
// each frame, with what must lie over it but comes before the last of it. What comes before it
// in the lists, or lies apart from it, comes from a picture laid over the world under it, and
// what comes after it and lies over it from another picture over it. Each triangle is drawn after
// all that it lies over and comes before it in the lists, so the pictures look as if drawn at
// once, but for a level or two of 255. They are made once the lists, the covers and the folded
// dimmers have stood still for two frames, each only where it paints more pixels than lie around
// it, and dropped when any of that changes but for the moving part, or when the moving part comes
// near what is drawn under it; and made again once some of the moving part has stood still.
void Renderer::DrawUi(const Destination& destination) {
  const std::size_t count = Canvas::All().size();
  if (smoothing || count == 0) {
    ui = {};
    return DrawCanvases(destination);
  }
  firstTriangles.assign(count + 1, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const auto triangles = static_cast<int>(canvasLists[i].Vertices().size() / 3);
    firstTriangles[i + 1] = firstTriangles[i] + triangles;
  }
  ++ui.frame;
  const bool sameBatches = SameUiBatches(count, destination.area);
  bool keeps = !ui.parts.empty();
  if (!sameBatches) {
    // What moves shows from the next frame on.
    ui.changedAt.assign(static_cast<std::size_t>(firstTriangles.back()), ui.frame - movingFrames);
    keeps = false;
  } else if (!NoteUiChanges(count)) {
    keeps = false;
  }
  if (keeps && (!SameCovers(ui.covers, covers) || !SameFold(ui.fold, fold) ||
                !MovingStaysApart(destination.area))) {
    keeps = false;
  }
  if (keeps && ui.frame - ui.keptAt >= movingFrames && MovingUiTriangles() < ui.movingWhenKept) {
    keeps = false;
  }
  if (!keeps) ui.parts.clear();
  const bool sameCovers = SameCovers(covers, ui.lastCovers) && SameFold(fold, ui.lastFold);
  if (!keeps && sameBatches && sameCovers && ui.settled) KeepUi(destination);
  ui.settled = sameBatches && sameCovers;
  ui.lastCovers = covers;
  ui.lastFold = fold;
  ui.lists.assign(canvasLists.begin(), canvasLists.begin() + static_cast<std::ptrdiff_t>(count));
  ui.edits.clear();
  for (const DrawList& list : ui.lists) {
    for (const DrawList::Batch& batch : list.Batches()) {
      ui.edits.push_back(batch.texture ? batch.texture->Edits() : 0);
    }
  }
  ui.area = destination.area;
  if (ui.parts.empty() || (!ui.under.kept && !ui.over.kept)) return DrawCanvases(destination);
  for (const auto& [part, picture] : {std::pair{UiPart::Under, &ui.under},
                                      std::pair{UiPart::Moving, static_cast<UiPicture*>(nullptr)},
                                      std::pair{UiPart::Over, &ui.over}}) {
    if (!picture || !picture->kept) {
      DrawCanvases(destination, part);
      continue;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
    picture->layer->LayOver(picture->around);
    ++*drawCalls;
  }
}

bool Renderer::SameUiBatches(std::size_t count, const PixelArea& area) const {
  if (ui.lists.size() != count || !engine::AreSame(ui.area, area)) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const DrawList& now = canvasLists[i];
    const DrawList& before = ui.lists[i];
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
bool Renderer::NoteUiChanges(std::size_t count) {
  bool outside = false;
  const auto changed = [&](int triangle) {
    ui.changedAt[static_cast<std::size_t>(triangle)] = ui.frame;
    if (!ui.parts.empty() && ui.parts[static_cast<std::size_t>(triangle)] != UiPart::Moving) {
      outside = true;
    }
  };
  std::size_t edit = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const auto now = canvasLists[i].Vertices();
    const auto before = ui.lists[i].Vertices();
    const int first = firstTriangles[i];
    for (const DrawList::Batch& batch : canvasLists[i].Batches()) {
      if (batch.texture && batch.texture->Edits() != ui.edits[edit]) {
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

int Renderer::MovingUiTriangles() const {
  return static_cast<int>(std::count_if(ui.changedAt.begin(), ui.changedAt.end(),
                                        [&](int at) { return ui.frame - at < movingFrames; }));
}

// In the order of the lists: a triangle is moving when it changed lately. One that lies over the
// moving part or the picture over it is drawn with the moving part when it comes before the
// last moving triangle, and in the picture over it when after; the others lie in the picture
// under it. The places of the moving part are taken a little larger, as it may move on.
void Renderer::KeepUi(const Destination& destination) {
  const auto all = Canvas::All();
  const auto moving = [&](int triangle) {
    return ui.frame - ui.changedAt[static_cast<std::size_t>(triangle)] < movingFrames;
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
  ui.parts.assign(static_cast<std::size_t>(firstTriangles.back()), UiPart::Under);
  ui.underAfterMoving.clear();
  std::vector<PixelArea> movingAreas;
  std::vector<PixelArea> overAreas;
  const auto meets = [](const std::vector<PixelArea>& areas, const PixelArea& box) {
    return std::any_of(areas.begin(), areas.end(),
                       [&](const PixelArea& area) { return !Overlap(area, box).IsEmpty(); });
  };
  double pixels[2] = {0, 0};
  PixelArea around[2];
  for (std::size_t i = 0; i < all.size(); ++i) {
    const PixelMapping mapping{all[i]->Projection(), destination.area};
    const auto vertices = canvasLists[i].Vertices();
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
      UiPart part = UiPart::Under;
      if (moves) {
        part = UiPart::Moving;
      } else if (meets(overAreas, box)) {
        part = UiPart::Over;
      } else if (meets(movingAreas, box)) {
        part = t < lastMoving ? UiPart::Moving : UiPart::Over;
      }
      for (int k = 0; k < size / 3; ++k) ui.parts[static_cast<std::size_t>(t + k)] = part;
      if (part == UiPart::Moving && !box.IsEmpty()) {
        movingAreas.push_back(moves ? PixelArea{box.min - strayPixels, box.max + strayPixels}
                                    : box);
      } else if (part == UiPart::Over) {
        overAreas.push_back(box);
      } else if (firstMoving >= 0 && t > firstMoving) {
        ui.underAfterMoving.emplace_back(t, box);
      }
      if (part != UiPart::Moving && !box.IsEmpty()) {
        const int which = part == UiPart::Under ? 0 : 1;
        for (int k = 0; k < size; k += 3) {
          pixels[which] += PixelsPainted(shape.subspan(static_cast<std::size_t>(k), 3), mapping);
        }
        around[which] = around[which].IsEmpty() ? box : Around(std::array{around[which], box});
      }
      v += size;
    }
  }
  ui.keptAt = ui.frame;
  ui.movingWhenKept = movingCount;
  ui.covers = covers;
  ui.fold = fold;
  bool drawn = false;
  for (const UiPart part : {UiPart::Under, UiPart::Over}) {
    const int which = part == UiPart::Under ? 0 : 1;
    UiPicture& picture = part == UiPart::Under ? ui.under : ui.over;
    picture.kept =
        !around[which].IsEmpty() && pixels[which] >= static_cast<double>(AreaOf(around[which]));
    if (!picture.kept) continue;
    if (!picture.layer || picture.layer->Size() != destination.area.max) {
      picture.layer.emplace(destination.area.max);
    }
    picture.layer->Begin();
    DrawCanvases({picture.layer->Framebuffer(), destination.area}, part);
    picture.around = around[which];
    drawn = true;
  }
  if (drawn) ++*uiRedraws;
}

// Each moving triangle, as it lies now, against what lies under it but comes after it; first each
// run of them together.
bool Renderer::MovingStaysApart(const PixelArea& screen) const {
  if (ui.underAfterMoving.empty()) return true;
  const auto all = Canvas::All();
  std::vector<std::pair<int, PixelArea>> run;
  PixelArea aroundRun;
  const auto meetsUnder = [&](int after, const PixelArea& box) {
    return std::any_of(ui.underAfterMoving.begin(), ui.underAfterMoving.end(),
                       [&](const auto& under) {
                         return under.first > after && !Overlap(under.second, box).IsEmpty();
                       });
  };
  const auto apart = [&] {
    if (run.empty() || !meetsUnder(run.front().first, aroundRun)) return true;
    return std::none_of(run.begin(), run.end(), [&](const auto& moving) {
      return meetsUnder(moving.first, moving.second);
    });
  };
  for (std::size_t i = 0; i < all.size(); ++i) {
    const PixelMapping mapping{all[i]->Projection(), screen};
    const auto vertices = canvasLists[i].Vertices();
    for (std::size_t v = 0; v + 3 <= vertices.size(); v += 3) {
      const int t = firstTriangles[i] + static_cast<int>(v / 3);
      if (ui.parts[static_cast<std::size_t>(t)] != UiPart::Moving) {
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

// A camera that clears to its colour hides those before it.
void Renderer::FindCameras() {
  cameras.clear();
  for (const Camera* camera : Camera::Live()) {
    if (camera->layerMask != 0) cameras.push_back(camera);
  }
  std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    return std::pair(a->depth, a->InstanceId()) < std::pair(b->depth, b->InstanceId());
  });
  const auto hiding = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
    return camera->clearMode == Camera::ClearMode::SolidColor;
  });
  if (hiding != cameras.rend()) cameras.erase(cameras.begin(), std::prev(hiding.base()));
  // Once its camera draws no more, the still picture and the textures it was drawn from go.
  if (std::none_of(cameras.begin(), cameras.end(),
                   [&](const Camera* camera) { return camera->InstanceId() == still.camera; })) {
    still = {};
  }
}

void Renderer::ListCanvases(const Destination& destination) {
  const auto all = Canvas::All();
  if (canvasLists.size() < all.size()) canvasLists.resize(all.size());
  covers.clear();
  for (std::size_t i = 0; i < all.size(); ++i) {
    canvasLists[i].Clear();
    all[i]->Draw(canvasLists[i]);
    FindCovers(i, {all[i]->Projection(), destination.area});
  }
  PlanShown(destination.area);
  FindFold(destination.area);
}

// Opaque rectangles that meet along a whole side, such as a sliced card's middle and the opaque
// bands of its edges, hide what lies under them as one.
void Renderer::FindCovers(std::size_t canvas, const PixelMapping& mapping) {
  const DrawList& list = canvasLists[canvas];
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
std::optional<Rect> Renderer::OpaquePart(std::span<const FlatVertex, 6> quad, const Rect& rect,
                                         const TexturePtr& texture, const PixelMapping& mapping,
                                         float leastPixels) {
  for (const FlatVertex& vertex : quad) {
    if (!(vertex.color.a >= 1)) return std::nullopt;
  }
  if (!texture) return rect;
  const Rect uv = UvBounds(quad);
  const Coverage whole = painter.CoverageOf(texture, uv);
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
        (painter.CoverageOf(texture, shrunk(cut).second) == Coverage::Opaque ? enough : notEnough) =
            cut;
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
void Renderer::JoinOpaqueParts() {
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
void Renderer::PlanShown(const PixelArea& screen) {
  shown.assign(covers.size() + 1, {});
  Shown left;
  for (std::size_t k = covers.size(); k-- > 0;) {
    std::vector<PixelArea> rest = left.all ? std::vector{screen} : left.areas;
    Subtract(rest, covers[k].area);
    if (rest.size() <= mostPieces) left = {false, std::move(rest)};
    shown[k] = left;
  }
}

void Renderer::DrawCameras(const Destination& destination, const Shown* shown, bool keepsStill,
                           std::optional<Pixels> coversAt) {
  Stage stage{destination, true, false, shown && !shown->all ? shown : nullptr, keepsStill};
  if (coversAt) stage.coversAt = *coversAt;
  stage.hidden = coversAt.has_value();
  for (const Camera* camera : cameras) DrawCamera(*camera, stage);
}

// A world as large as the screen, without samples, is hidden where the screen is; a smaller one is
// stretched, and is drawn whole unless it is hidden whole.
void Renderer::DrawCamerasOffScreen(Pixels size, const Destination& destination) {
  // Drawn in pieces, the samples along their edges would come out a little otherwise.
  const int samples = SamplesFor(size);
  Shown moved;
  const bool onePixelEach = samples == 0 && size == destination.area.Size();
  if (const Shown& underAll = shown.front(); !underAll.all && onePixelEach) {
    moved.all = false;
    for (const PixelArea& area : underAll.areas) {
      moved.areas.push_back({area.min - destination.area.min, area.max - destination.area.min});
    }
  }
  const RenderTarget& plain = Ensure(plainWorld, size, 0);
  if (samples > 0) {
    DrawCameras(Ensure(sampledWorld, size, samples).Whole(), &moved, false);
    sampledWorld->CopyTo(plain.Whole());
  } else {
    DrawCameras(plain.Whole(), &moved, true,
                onePixelEach ? std::optional(-destination.area.min) : std::nullopt);
  }
  ClearWhole(destination, Color::black);
  plain.CopyTo(destination);
}

void Renderer::DrawCamera(const Camera& camera, Stage& stage) {
  const PixelArea& area = stage.destination.area;
  const auto lights = DirectionalLight::Live();
  Pass pass{camera.View(), camera.Projection(area.Size()), lights.empty() ? nullptr : lights[0]};
  glEnable(GL_DEPTH_TEST);
  if (pass.light) DrawShadows(camera, area.Size(), pass);

  const Frustum frustum(pass.projection * pass.view);
  const bool cleared = std::exchange(stage.cleared, true);
  bool fromStill = false;
  if (stage.keepsStill && camera.stillBelow && camera.clearMode == Camera::ClearMode::SolidColor) {
    world.AddSeenBy(camera, frustum, stillBatches, batches);
    fromStill = UseStill(camera, stage, pass);
    stillBatches.Clear();
    if (!fromStill) batches.Clear();
  }

  // Clearing comes after the shadows, so that the device need not leave the picture and return.
  glBindFramebuffer(GL_FRAMEBUFFER, stage.destination.framebuffer);
  if (!cleared) ClearColor(stage.opaque ? Color::black : Color::clear);
  if (fromStill) {
    CopyStill(stage);
  } else if (camera.clearMode == Camera::ClearMode::SolidColor) {
    ClearArea(area, stage.opaque ? camera.backgroundColor.WithAlpha(1) : camera.backgroundColor);
  }
  glClear(GL_DEPTH_BUFFER_BIT);
  if (stage.hidden) HideUnderCovers(stage.coversAt);
  if (!fromStill) world.AddSeenBy(camera, frustum, batches);
  if (stage.shown && stage.shown->areas.size() > 1 && IsHeavy(batches)) {
    const Shown around{false, {Around(stage.shown->areas)}};
    return PaintShown(&around, pass, area);
  }
  PaintShown(stage.shown, pass, area);
}

// What the UI covers is made the nearest there can be, so that the world behind fails its depth
// test there, and the device does not work out its colour. A cover lies over all the world.
void Renderer::HideUnderCovers(Pixels at) {
  if (covers.empty()) return;
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearDepthf(0);
  for (const Cover& cover : covers) {
    const Pixels low = cover.area.min + at;
    glScissor(low.x, low.y, cover.area.Size().x, cover.area.Size().y);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glClearDepthf(1);
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawShadows(const Camera& camera, Pixels pictureSize, Pass& pass) {
  const ShadowKind kind = std::min(pass.light->shadows, *Graphics::shadows);
  if (kind == ShadowKind::None) return;
  const int side = shadowMapSides[static_cast<int>(*Graphics::shadowResolution)];
  const ShadowView view = ShadowView::Fit(*pass.light, camera, pictureSize, side);
  world.AddShadowCasters(camera, Frustum(view.worldToClip), batches);
  if (batches.Batches().empty()) return;

  // The map is drawn again only when what casts shadows into it, or how it is seen, has changed:
  // while play is paused, say, it stays as it is.
  if (!shadowMap || shadowMap->Side() != side) shadowMap.emplace(side);
  if (shadowMap->Side() == shadowCasters.side && view.worldToClip == shadowCasters.view &&
      AreSameCasters(shadowCasters.drawn, batches)) {
    batches.Clear();
  } else {
    shadowMap->Begin();
    *drawCalls +=
        painter.Draw(batches, {.projection = view.worldToClip}, {Pixels(0), Pixels(side)});
    shadowCasters.side = side;
    shadowCasters.view = view.worldToClip;
    std::swap(shadowCasters.drawn, batches);
    batches.Clear();
    ++*shadowRedraws;
  }
  shadowMap->Finish(kind == ShadowKind::Soft);
  pass.shadowView = view;
  pass.shadowSamples = kind == ShadowKind::Soft && !software ? 4 : 1;
}

// The picture is drawn again whenever its layers differ in any vertex, texture or pixel of one, or
// the camera, its colour or the size of the picture do.
bool Renderer::UseStill(const Camera& camera, const Stage& stage, const Pass& pass) {
  if (!IsFlat(stillBatches) || !IsFlat(batches)) return false;
  const Pixels size = stage.destination.area.Size();
  const Color background =
      stage.opaque ? camera.backgroundColor.WithAlpha(1) : camera.backgroundColor;
  if (still.picture && still.picture->Matches(size, 0) && still.camera == camera.InstanceId() &&
      still.view == pass.view && still.projection == pass.projection &&
      still.background == background && AreSame(still.drawn, stillBatches) &&
      !IsEdited(stillBatches)) {
    return true;
  }
  const Destination whole = Ensure(still.picture, size, 0).Whole();
  glBindFramebuffer(GL_FRAMEBUFFER, whole.framebuffer);
  ClearColor(background);
  glClear(GL_DEPTH_BUFFER_BIT);
  if (!stillBatches.Batches().empty()) *drawCalls += painter.Draw(stillBatches, pass, whole.area);
  ++*stillRedraws;
  still.camera = camera.InstanceId();
  still.view = pass.view;
  still.projection = pass.projection;
  still.background = background;
  still.drawn = stillBatches;
  return true;
}

void Renderer::CopyStill(const Stage& stage) {
  if (!stage.shown) return still.picture->CopyTo(stage.destination);
  glEnable(GL_SCISSOR_TEST);
  for (const PixelArea& piece : stage.shown->areas) {
    glScissor(piece.min.x, piece.min.y, piece.Size().x, piece.Size().y);
    still.picture->CopyTo(stage.destination);
  }
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, stage.destination.framebuffer);
}

// Dimmers are plain quads of one colour, not quite opaque, over the whole screen. Two of them, such
// as a message box's over the pause card's, look as one that lets through what both let through,
// wherever nothing between them is seen; there the one under takes the colour of both, and the one
// over is left out. Where something between them is seen, both are drawn as they are.
void Renderer::FindFold(const PixelArea& screen) {
  fold.reset();
  const auto all = Canvas::All();
  std::optional<Fold::Dimmer> under;
  PixelArea between;
  const auto add = [&](const PixelArea& area) {
    between = between.IsEmpty()
                  ? area
                  : PixelArea{glm::min(between.min, area.min), glm::max(between.max, area.max)};
  };
  std::size_t next = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const DrawList& list = canvasLists[i];
    const PixelMapping mapping{all[i]->Projection(), screen};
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

// A dimmer's colour over some of the screen, as two triangles of the same kind as its own.
void Renderer::AddDimmer(const Surface& surface, std::span<const FlatVertex> dimmer,
                         const PixelMapping& mapping, const PixelArea& area, Color color) {
  if (area.IsEmpty()) return;
  const Rect rect = UprightRectangle(std::span<const FlatVertex, 6>(dimmer.data(), 6));
  const Vec2 low = mapping.ToPixels(Vec3(rect.Min(), 0));
  const Vec2 high = mapping.ToPixels(Vec3(rect.Max(), 0));
  const auto world = [&](Pixels pixel) {
    return Vec3(rect.Min() + (Vec2(pixel) - low) / (high - low) * rect.size, 0);
  };
  FlatVertex corners[4];
  const Pixels at[4] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  for (int k = 0; k < 4; ++k) corners[k] = {world(at[k]), dimmer[0].uv, color};
  const FlatVertex triangles[6] = {corners[0], corners[1], corners[2],
                                   corners[0], corners[2], corners[3]};
  batches.Add(surface, triangles);
}

// Each stretch between covers is drawn only where the covers after it leave it to be seen.
void Renderer::DrawCanvases(const Destination& destination, std::optional<UiPart> part) {
  glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
  glDisable(GL_DEPTH_TEST);
  partDrawn = part;
  const auto all = Canvas::All();
  std::size_t next = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const DrawList& list = canvasLists[i];
    const Pass pass{.projection = all[i]->Projection()};
    const PixelMapping mapping{pass.projection, destination.area};
    const int count = static_cast<int>(list.Vertices().size());
    for (int begin = 0;;) {
      const bool atCover = next < covers.size() && covers[next].canvas == i;
      const int stop = atCover ? covers[next].vertex : count;
      if (const Shown& seen = shown[next]; begin < stop && seen.all) {
        AddShown(i, begin, stop, mapping, {});
      } else if (begin < stop) {
        Paint(pass, destination.area);
        for (const PixelArea& area : seen.areas) {
          AddShown(i, begin, stop, mapping, area);
          Paint(pass, destination.area, area);
        }
      }
      if (!atCover) break;
      begin = stop;
      ++next;
    }
    Paint(pass, destination.area);
  }
}

void Renderer::AddShown(std::size_t canvas, int first, int end, const PixelMapping& mapping,
                        const std::optional<PixelArea>& area) {
  const DrawList& list = canvasLists[canvas];
  const auto vertices = list.Vertices();
  const auto isAt = [&](const std::optional<Fold>& fold, bool over, int vertex) {
    if (!fold) return false;
    const Fold::Dimmer& dimmer = over ? fold->over : fold->under;
    return dimmer.canvas == canvas && dimmer.vertex == vertex;
  };
  for (const DrawList::Batch& batch : list.Batches()) {
    const int from = std::max(first, batch.firstVertex);
    const int to = std::min(end, batch.firstVertex + batch.vertexCount);
    if (from >= to) continue;
    Surface surface =
        Surface::Flat(batch.texture, batch.additive ? Blending::Additive : Blending::Transparent);
    surface.clip = batch.clip;
    // Runs of the triangles that are kept, and that need the halvings of their picture or not, go
    // in together. On the software renderer, which takes the nearest halving, a picture drawn at
    // half its size or more is sampled from its whole size either way.
    const bool mayLeaveHalvings = software && batch.texture && !batch.texture->repeats;
    const Pixels pictureSize = batch.texture ? batch.texture->Size() : Pixels(0);
    int kept = from;
    const auto keep = [&](int upTo) {
      if (upTo > kept) batches.Add(surface, vertices.subspan(kept, upTo - kept));
    };
    for (int vertex = from; vertex < to; vertex += 3) {
      if (partDrawn &&
          ui.parts[static_cast<std::size_t>(firstTriangles[canvas] + vertex / 3)] != *partDrawn) {
        keep(vertex);
        kept = vertex + 3;
        continue;
      }
      // Folded dimmers: the one under in the colour of both, but for where something between them
      // is seen, and the one over only there.
      if (const bool over = isAt(fold, true, vertex); over || isAt(fold, false, vertex)) {
        keep(vertex);
        kept = vertex + 6;
        const auto dimmer = vertices.subspan(vertex, 6);
        if (over) {
          AddDimmer(surface, dimmer, mapping, fold->between, fold->over.color);
        } else {
          std::vector<PixelArea> once{mapping.viewport};
          if (!fold->between.IsEmpty()) Subtract(once, fold->between);
          for (const PixelArea& piece : once)
            AddDimmer(surface, dimmer, mapping, piece, fold->color);
          AddDimmer(surface, dimmer, mapping, fold->between, fold->under.color);
        }
        vertex += 3;
        continue;
      }
      const auto triangle = vertices.subspan(vertex, 3);
      const bool away = area && Overlap(mapping.Touched(triangle), *area).IsEmpty();
      const bool clear = !away && batch.texture && IsLarge(triangle) &&
                         painter.CoverageOf(batch.texture, UvBounds(triangle)) == Coverage::Clear;
      if (away || clear) {
        keep(vertex);
        kept = vertex + 3;
        continue;
      }
      const bool unhalved = mayLeaveHalvings && NeedsNoHalving(triangle, mapping, pictureSize);
      if (unhalved != surface.halvingsUnused) {
        keep(vertex);
        kept = vertex;
        surface.halvingsUnused = unhalved;
      }
    }
    keep(to);
  }
}

void Renderer::Paint(const Pass& pass, const PixelArea& viewport,
                     const std::optional<PixelArea>& limit) {
  if (!batches.Batches().empty()) *drawCalls += painter.Draw(batches, pass, viewport, limit);
  batches.Clear();
}

void Renderer::PaintShown(const Shown* shown, const Pass& pass, const PixelArea& viewport) {
  if (!shown || shown->all) return Paint(pass, viewport);
  for (const PixelArea& area : shown->areas) {
    *drawCalls += painter.Draw(batches, pass, viewport, area);
  }
  batches.Clear();
}

}  // namespace nutmeg::engine

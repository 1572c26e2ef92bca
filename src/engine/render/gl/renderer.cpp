#include "engine/render/gl/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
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
/// What is left to be seen under the UI is drawn in at most this many pieces; a world with more
/// vertices than `mostVerticesInPieces` in one around them all, since each piece takes its
/// vertices through the device again.
constexpr std::size_t mostPieces = 16;
constexpr std::size_t mostVerticesInPieces = 2000;
/// Triangles smaller than this, in UI units squared, are not worth asking whether they show.
constexpr float leastTriangleToAsk = 1000;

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

bool IsEdited(const BatchList& list) {
  return std::any_of(list.Batches().begin(), list.Batches().end(), [](const auto& batch) {
    return batch.surface.texture && batch.surface.texture->HasChanges();
  });
}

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
    DrawCameras(destination, &underAll, true);
  } else {
    DrawCamerasOffScreen(size, destination);
  }
  DrawCanvases(destination);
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
}

void Renderer::FindCovers(std::size_t canvas, const PixelMapping& mapping) {
  const DrawList& list = canvasLists[canvas];
  const long long least = std::llround(leastCoverShare * AreaOf(mapping.viewport));
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.additive) continue;
    const PixelArea allowed = batch.clip ? mapping.Clipped(*batch.clip) : mapping.viewport;
    const int end = batch.firstVertex + batch.vertexCount;
    for (int vertex = batch.firstVertex; vertex + 6 <= end;) {
      const std::span<const FlatVertex, 6> quad(list.Vertices().data() + vertex, 6);
      const Rect rect = UprightRectangle(quad);
      if (!HasArea(rect) || !IsCover(quad, batch.texture)) {
        vertex += 3;
        continue;
      }
      const PixelArea area = Overlap(PaintedPixels(rect, mapping), allowed);
      if (AreaOf(area) >= least) covers.push_back({canvas, vertex, area});
      vertex += 6;
    }
  }
}

bool Renderer::IsCover(std::span<const FlatVertex, 6> quad, const TexturePtr& texture) {
  for (const FlatVertex& vertex : quad) {
    if (!(vertex.color.a >= 1)) return false;
  }
  return !texture || painter.CoverageOf(texture, UvBounds(quad)) == Coverage::Opaque;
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

void Renderer::DrawCameras(const Destination& destination, const Shown* shown, bool keepsStill) {
  Stage stage{destination, true, false, shown && !shown->all ? shown : nullptr, keepsStill};
  for (const Camera* camera : cameras) DrawCamera(*camera, stage);
}

// A world as large as the screen, without samples, is hidden where the screen is; a smaller one is
// stretched, and is drawn whole unless it is hidden whole.
void Renderer::DrawCamerasOffScreen(Pixels size, const Destination& destination) {
  // Drawn in pieces, the samples along their edges would come out a little otherwise.
  const int samples = SamplesFor(size);
  Shown moved;
  if (const Shown& underAll = shown.front();
      !underAll.all && samples == 0 && size == destination.area.Size()) {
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
    DrawCameras(plain.Whole(), &moved, true);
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
  if (!fromStill) world.AddSeenBy(camera, frustum, batches);
  if (stage.shown && stage.shown->areas.size() > 1 && IsHeavy(batches)) {
    const Shown around{false, {Around(stage.shown->areas)}};
    return PaintShown(&around, pass, area);
  }
  PaintShown(stage.shown, pass, area);
}

void Renderer::DrawShadows(const Camera& camera, Pixels pictureSize, Pass& pass) {
  const ShadowKind kind = std::min(pass.light->shadows, *Graphics::shadows);
  if (kind == ShadowKind::None) return;
  const int side = shadowMapSides[static_cast<int>(*Graphics::shadowResolution)];
  const ShadowView view = ShadowView::Fit(*pass.light, camera, pictureSize, side);
  world.AddShadowCasters(camera, Frustum(view.worldToClip), batches);
  if (batches.Batches().empty()) return;

  if (!shadowMap || shadowMap->Side() != side) shadowMap.emplace(side);
  shadowMap->Begin();
  Paint({.projection = view.worldToClip}, {Pixels(0), Pixels(side)});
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

// Each stretch between covers is drawn only where the covers after it leave it to be seen.
void Renderer::DrawCanvases(const Destination& destination) {
  glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
  glDisable(GL_DEPTH_TEST);
  const auto all = Canvas::All();
  std::size_t next = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const DrawList& list = canvasLists[i];
    const Pass pass{.projection = all[i]->Projection()};
    const PixelMapping mapping{pass.projection, destination.area};
    const int count = static_cast<int>(list.Vertices().size());
    for (int first = 0;;) {
      const bool atCover = next < covers.size() && covers[next].canvas == i;
      const int end = atCover ? covers[next].vertex : count;
      if (const Shown& seen = shown[next]; seen.all) {
        AddShown(list, first, end, mapping, {});
      } else {
        Paint(pass, destination.area);
        for (const PixelArea& area : seen.areas) {
          AddShown(list, first, end, mapping, area);
          Paint(pass, destination.area, area);
        }
      }
      if (!atCover) break;
      first = end;
      ++next;
    }
    Paint(pass, destination.area);
  }
}

void Renderer::AddShown(const DrawList& list, int first, int end, const PixelMapping& mapping,
                        const std::optional<PixelArea>& area) {
  const auto vertices = list.Vertices();
  for (const DrawList::Batch& batch : list.Batches()) {
    const int from = std::max(first, batch.firstVertex);
    const int to = std::min(end, batch.firstVertex + batch.vertexCount);
    if (from >= to) continue;
    Surface surface =
        Surface::Flat(batch.texture, batch.additive ? Blending::Additive : Blending::Transparent);
    surface.clip = batch.clip;
    // Runs of the triangles that are kept go in together.
    int kept = from;
    const auto keep = [&](int upTo) {
      if (upTo > kept) batches.Add(surface, vertices.subspan(kept, upTo - kept));
    };
    for (int vertex = from; vertex < to; vertex += 3) {
      const auto triangle = vertices.subspan(vertex, 3);
      const bool away = area && Overlap(mapping.Touched(triangle), *area).IsEmpty();
      const bool clear = !away && batch.texture && IsLarge(triangle) &&
                         painter.CoverageOf(batch.texture, UvBounds(triangle)) == Coverage::Clear;
      if (away || clear) {
        keep(vertex);
        kept = vertex + 3;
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

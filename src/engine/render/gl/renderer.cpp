#include "engine/render/gl/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/app/device.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"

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
/// A world with more vertices than this is drawn in one piece around all that the UI leaves to be
/// seen, since each piece takes its vertices through the device again.
constexpr std::size_t mostVerticesInPieces = 2000;
/// Triangles smaller than this, in UI units squared, are not worth asking whether they show.
constexpr float leastTriangleToAsk = 1000;
/// A picture is sampled from a halving only where it is drawn at less than half its size; at half,
/// it is not, and rounding should not make it seem so.
constexpr float mostTexelsAPixelUnhalved = 2.002f;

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

bool IsHeavy(const BatchList& list) {
  const auto& batches = list.Batches();
  return list.Stream().vertices.size() > mostVerticesInPieces ||
         std::any_of(batches.begin(), batches.end(), [](const auto& batch) { return batch.mesh; });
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
  coverPlan.coverageOf = world.coverageOf;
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
  const Shown& underAll = coverPlan.ShownUnder().front();
  if (cameras.empty() || (!underAll.all && underAll.areas.empty())) {
    ClearWhole(destination, Color::black);
  } else if (hasDepth && size == screen && SamplesFor(size) == 0) {
    DrawCameras(destination, &underAll, true, Pixels(0));
  } else {
    DrawCamerasOffScreen(size, destination);
  }
  DrawUi(destination);
}

// The UI is drawn at once, or by the parts that `uiPlan` shares it out among: what moves drawn
// afresh between the picture under it and the picture over it.
void Renderer::DrawUi(const Destination& destination) {
  const std::size_t count = Canvas::All().size();
  if (smoothing || count == 0) {
    uiPlan = {};
    uiLayers = {};
    return DrawCanvases(destination);
  }
  const std::span<const DrawList> lists(canvasLists.data(), count);
  if (uiPlan.Plan(lists, canvasMappings, destination.area, coverPlan.Covers(),
                  coverPlan.FoldedDimmers())) {
    DrawUiPictures(destination);
  }
  uiPlan.Remember(lists, destination.area);
  if (!uiPlan.DrawsByParts()) return DrawCanvases(destination);
  for (const UiPart part : {UiPart::Under, UiPart::Moving, UiPart::Over}) {
    const UiPicturePlan::Picture* picture = part == UiPart::Under  ? &uiPlan.Under()
                                            : part == UiPart::Over ? &uiPlan.Over()
                                                                   : nullptr;
    if (!picture || !picture->kept) {
      DrawCanvases(destination, part);
      continue;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
    uiLayers.For(part)->LayOver(picture->around);
    ++*drawCalls;
  }
}

void Renderer::DrawUiPictures(const Destination& destination) {
  bool drawn = false;
  for (const UiPart part : {UiPart::Under, UiPart::Over}) {
    const UiPicturePlan::Picture& picture = part == UiPart::Under ? uiPlan.Under() : uiPlan.Over();
    if (!picture.kept) continue;
    std::optional<UiLayer>& layer = uiLayers.For(part);
    if (!layer || layer->Size() != destination.area.max) layer.emplace(destination.area.max);
    layer->Begin();
    DrawCanvases({layer->Framebuffer(), destination.area}, part);
    drawn = true;
  }
  if (drawn) ++*uiRedraws;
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
  canvasMappings.clear();
  coverPlan.Begin();
  for (std::size_t i = 0; i < all.size(); ++i) {
    canvasLists[i].Clear();
    all[i]->Draw(canvasLists[i]);
    canvasMappings.push_back({all[i]->Projection(), destination.area});
    coverPlan.AddCanvas(canvasLists[i], canvasMappings.back());
  }
  coverPlan.Finish(std::span(canvasLists.data(), all.size()), destination.area);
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
  if (const Shown& underAll = coverPlan.ShownUnder().front(); !underAll.all && onePixelEach) {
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
  const auto& covers = coverPlan.Covers();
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
  const auto& covers = coverPlan.Covers();
  const auto& shown = coverPlan.ShownUnder();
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
  const std::optional<CoverPlan::Fold>& fold = coverPlan.FoldedDimmers();
  const auto isAt = [&](bool over, int vertex) {
    if (!fold) return false;
    const CoverPlan::Fold::Dimmer& dimmer = over ? fold->over : fold->under;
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
      if (partDrawn && uiPlan.PartOf(canvas, vertex) != *partDrawn) {
        keep(vertex);
        kept = vertex + 3;
        continue;
      }
      // Folded dimmers: the one under in the colour of both, but for where something between them
      // is seen, and the one over only there.
      if (const bool over = isAt(true, vertex); over || isAt(false, vertex)) {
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

#include "engine/render/gl/renderer.h"

#include <GLES3/gl3.h>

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

void ClearArea(const PixelArea& area, Color color) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.min.x, area.min.y, area.Size().x, area.Size().y);
  ClearColor(color);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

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

void Renderer::DrawScreen(const Destination& destination, bool hasDepth) {
  BeginPicture();
  FindCameras();
  const Pixels screen = destination.area.Size();
  const Pixels size = WorldSizeFor(screen);
  if (cameras.empty()) {
    ClearWhole(destination, Color::black);
  } else if (hasDepth && size == screen && SamplesFor(size) == 0) {
    DrawCameras(destination);
  } else {
    DrawCamerasOffScreen(size, destination);
  }
  DrawCanvases(destination);
}

void Renderer::FindCameras() {
  cameras.clear();
  for (const Camera* camera : Camera::Live()) {
    if (camera->layerMask != 0) cameras.push_back(camera);
  }
  std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    return std::pair(a->depth, a->InstanceId()) < std::pair(b->depth, b->InstanceId());
  });
}

void Renderer::DrawCameras(const Destination& destination) {
  Stage stage{destination};
  for (const Camera* camera : cameras) DrawCamera(*camera, stage);
}

void Renderer::DrawCamerasOffScreen(Pixels size, const Destination& destination) {
  const RenderTarget& plain = Ensure(plainWorld, size, 0);
  if (const int samples = SamplesFor(size); samples > 0) {
    DrawCameras(Ensure(sampledWorld, size, samples).Whole());
    sampledWorld->CopyTo(plain.Whole());
  } else {
    DrawCameras(plain.Whole());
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

  // Clearing comes after the shadows, so that the device need not leave the picture and return.
  glBindFramebuffer(GL_FRAMEBUFFER, stage.destination.framebuffer);
  if (!std::exchange(stage.cleared, true)) ClearColor(stage.opaque ? Color::black : Color::clear);
  if (camera.clearMode == Camera::ClearMode::SolidColor) {
    ClearArea(area, stage.opaque ? camera.backgroundColor.WithAlpha(1) : camera.backgroundColor);
  }
  glClear(GL_DEPTH_BUFFER_BIT);
  world.AddSeenBy(camera, Frustum(pass.projection * pass.view), batches);
  Paint(pass, area);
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

void Renderer::DrawCanvases(const Destination& destination) {
  glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
  glDisable(GL_DEPTH_TEST);
  for (Canvas* canvas : Canvas::All()) {
    canvasList.Clear();
    canvas->Draw(canvasList);
    batches.Add(canvasList);
    Paint({.projection = canvas->Projection()}, destination.area);
  }
}

void Renderer::Paint(const Pass& pass, const PixelArea& viewport) {
  *drawCalls += painter.Draw(batches, pass, viewport);
  batches.Clear();
}

}  // namespace nutmeg::engine

/*
 * Maps a screen of any size onto a fixed width in UI units, and collects the triangles of the
 * nodes below. The width sets the pixels per unit, from which the height, both point conversions
 * and the projection follow. Draw walks the nodes depth first, handing opacity and clip rectangle
 * down by value, so siblings do not affect each other. Enabling adds the canvas to the UI system's
 * list and disabling removes it.
 */
#include "engine/ui/canvas.h"

#include "engine/app/device.h"
#include "engine/ui/controls.h"
#include "engine/ui/projection.h"
#include "engine/ui/ui_system.h"

namespace nutmeg::engine {
namespace {

// At least one pixel each way, so that the divisions by it hold for a window without area.
Vec2 ScreenSize() { return {std::max(Screen::Size().x, 1), std::max(Screen::Size().y, 1)}; }

/// Scales the vertices from `first` on about the middle of a node.
void ScaleAbout(const Node& node, float scale, DrawList& list, std::size_t first) {
  if (scale == 1) return;
  const Vec3 middle = node.TransformPoint(Vec3(node.LocalRect().Center(), 0));
  for (FlatVertex& vertex : list.EditVertices().subspan(first)) {
    vertex.position = middle + (vertex.position - middle) * scale;
  }
}

void DrawBranch(const Node& node, DrawList& list, float alpha, std::optional<Rect> clip) {
  if (const auto* group = node.GetLive<CanvasGroup>()) alpha *= Clamp01(group->alpha);
  const auto* control = node.GetLive<Control>();
  if (control) alpha *= control->DrawnAlpha();
  if (alpha == 0) return;

  // Remembers where this branch begins in the list, so that the scaling at the end takes in the
  // node and its descendants. A pressed control inside another is thus scaled by both.
  const std::size_t first = list.Vertices().size();
  for (const auto& component : node.Components()) {
    CanvasDrawable* drawable = component->AsCanvasDrawable();
    if (drawable && component->IsLive()) drawable->DrawOnCanvas(list, alpha, clip);
  }
  // Set after the node's own components have drawn, so a mask cuts its children but not itself.
  // Nested masks can only narrow the clip.
  if (node.GetLive<RectMask>()) {
    const Rect bounds = SeenBounds(node, node.LocalRect());
    clip = clip ? Overlap(*clip, bounds) : bounds;
  }
  if (!clip || HasArea(*clip)) {
    for (const auto& child : node.Children()) {
      // A canvas further down is left out here, since it draws its own branch.
      if (child->IsActiveInScene() && !child->Get<Canvas>()) DrawBranch(*child, list, alpha, clip);
    }
  }
  if (control) ScaleAbout(node, control->DrawnScale(), list, first);
}

}  // namespace

Canvas::Canvas() { FitToScreen(); }

float Canvas::PixelsPerUnit() const { return ScreenSize().x / referenceSize.x; }

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
  return (screen - ScreenSize() / 2.f) / PixelsPerUnit();
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  return Seen(world) * PixelsPerUnit() + ScreenSize() / 2.f;
}

Mat4 Canvas::Projection() const {
  // With 480 units on 960 pixels, scale.x is 2 * 800 * 2 / 960 = 3.33. A point at x = 240 and
  // depth 0 gets 800, and divided by its w of 800 lands on 1, the right edge.
  const Vec2 scale = 2 * viewDistance * PixelsPerUnit() / ScreenSize();
  // w is the distance from the eye. A z of -1 cuts off only what is nearer than one unit.
  return {Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0, 0, 0, 1),
          Vec4(0, 0, -1, viewDistance)};
}

void Canvas::Draw(DrawList& list) {
  if (IsLive()) DrawBranch(node, list, 1, {});
}

std::span<Canvas* const> Canvas::All() { return UiSystem::Current().Canvases(); }

void Canvas::FitToScreen() { node.SetSize({referenceSize.x, ScreenSize().y / PixelsPerUnit()}); }

void Canvas::OnEnable() {
  FitToScreen();
  UiSystem::Current().Add(*this);
}

void Canvas::OnDisable() { UiSystem::Current().Remove(*this); }

}  // namespace nutmeg::engine

#include "engine/ui/pointer.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/projection.h"
#include "engine/ui/scroll_rect.h"

namespace nutmeg::engine {
namespace {

constexpr float faintestAlpha = 0.01f;

bool StopsPointer(const Component& component) {
  if (!component.IsLive()) return false;
  if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) return graphic->blocksPointer;
  if (const auto* control = dynamic_cast<const Control*>(&component)) {
    return !control->IsOnlyShown();
  }
  return dynamic_cast<const EventTrigger*>(&component) ||
         dynamic_cast<const ScrollRect*>(&component);
}

bool IsSeenAt(const Node& node, Vec2 seen) {
  const auto local = SeenToLocal(node, seen);
  return local && node.LocalRect().Contains(*local);
}

Node* TopMostAt(Node& node, Vec2 seen) {
  if (!node.IsActiveInScene()) return nullptr;
  const auto* group = node.GetLive<CanvasGroup>();
  if (group && !group->blocksPointer) return nullptr;
  if (node.GetLive<RectMask>() && !SeenBounds(node, node.LocalRect()).Contains(seen)) {
    return nullptr;
  }
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (node.Child(i).Get<Canvas>()) continue;
    if (Node* hit = TopMostAt(node.Child(i), seen)) return hit;
  }
  const auto& components = node.Components();
  const auto stops = [](const auto& component) { return StopsPointer(*component); };
  const bool hit = IsSeenAt(node, seen) && std::any_of(components.begin(), components.end(), stops);
  return hit ? &node : nullptr;
}

/// The part of its canvas in which a node can show; nothing when it is hidden.
std::optional<Rect> WindowOf(const Node& node) {
  if (!node.IsActiveInScene()) return {};
  float alpha = 1;
  std::optional<Rect> window;
  for (const Node* above = &node; above; above = above->Parent()) {
    if (const auto* group = above->GetLive<CanvasGroup>()) alpha *= Clamp01(group->alpha);
    const auto* canvas = above->Get<Canvas>();
    if (canvas || above->GetLive<RectMask>()) {
      const Rect bounds = SeenBounds(*above, above->LocalRect());
      window = window ? Overlap(*window, bounds) : bounds;
    }
    if (canvas) return canvas->IsLive() && alpha >= faintestAlpha ? window : std::nullopt;
  }
  return {};
}

/// Whether a press that lands on `hit` is one on `node`, and not on a control inside it.
bool Reaches(const Node* hit, const Node& node) {
  while (hit && hit != &node && !hit->GetLive<PressHandler>()) hit = hit->Parent();
  if (hit == &node) return true;
  // A label or an icon is pressed with the control that it is on.
  return hit && node.IsWithin(*hit) && !node.GetLive<PressHandler>();
}

}  // namespace

Node* HitTest(Vec2 screen) {
  const auto canvases = Canvas::All();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    Node& top = (*canvas)->node;
    if (!top.IsWithin(Scene::FrontRoot())) continue;
    if (Node* hit = TopMostAt(top, (*canvas)->ScreenToWorld(screen))) return hit;
  }
  return nullptr;
}

std::optional<Vec2> PointToPress(const Node& node) {
  const auto window = WindowOf(node);
  if (!window) return {};
  const Rect shown = Overlap(*window, SeenBounds(node, node.LocalRect()));
  if (!HasArea(shown)) return {};
  const Canvas& canvas = *node.GetInParents<Canvas>();
  // The middle first.
  constexpr float shares[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
  for (const float y : shares) {
    for (const float x : shares) {
      const Vec2 screen = canvas.WorldToScreen(Vec3(shown.position + shown.size * Vec2(x, y), 0));
      if (Reaches(HitTest(screen), node)) return screen;
    }
  }
  return {};
}

bool IsOnScreen(const Node& node) {
  const auto window = WindowOf(node);
  if (!window) return false;
  // A node without a size, such as a label that overflows, counts as a dot at its pivot.
  Rect local = node.LocalRect();
  local.size = {std::max(local.size.x, 1.f), std::max(local.size.y, 1.f)};
  return HasArea(Overlap(*window, SeenBounds(node, local)));
}

}  // namespace nutmeg::engine

/*
 * Keeps the canvases in drawing order and the layout groups deepest first, and serves both in the
 * frame's steps. `OnInput` advances the clock, fits the canvases and then routes the pointer;
 * `OnLayout` applies the groups. Canvases are sorted when asked for, groups are placed as they are
 * added.
 */
#include "engine/ui/ui_system.h"

#include "engine/app/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace nutmeg::engine {
namespace {

int Depth(const Node& node) { return node.Parent() ? Depth(*node.Parent()) + 1 : 0; }

bool IsDrawnBefore(const Node& a, const Node& b) {
  if (a.IsWithin(b)) return false;
  if (b.IsWithin(a)) return true;
  // The deeper node is lifted until the depths match, then both climb until they are siblings:
  // depths 4 and 2 take two lifts of the first.
  const int deeper = Depth(a) - Depth(b);
  if (deeper > 0) return IsDrawnBefore(*a.Parent(), b);
  if (deeper < 0) return IsDrawnBefore(a, *b.Parent());
  // Under separate roots, what hangs from `Scene::Root()` comes first.
  if (!a.Parent()) return &a == &Scene::Root();
  if (a.Parent() == b.Parent()) return a.SiblingIndex() < b.SiblingIndex();
  return IsDrawnBefore(*a.Parent(), *b.Parent());
}

}  // namespace

float UiSystem::Delta() {
  return App::Current().IsCovered() ? Time::CoverDelta() : Time::UnscaledDelta();
}

std::span<Canvas* const> UiSystem::Canvases() {
  const auto order = [](Canvas* a, Canvas* b) { return IsDrawnBefore(a->node, b->node); };
  // Left alone when in order, as a caller may be going through the list.
  if (!std::is_sorted(canvases.begin(), canvases.end(), order)) {
    std::sort(canvases.begin(), canvases.end(), order);
  }
  // A view of the member itself, so adding a canvas can invalidate it.
  return canvases;
}

void UiSystem::Add(LayoutGroup& group) {
  const int depth = Depth(group.node);
  const auto isDeeper = [&](const NestedGroup& other) { return other.depth >= depth; };
  // Lands behind groups of equal depth: a 2 added to 3, 2, 0 goes before the 0. The stored depth
  // stays as it was on adding.
  groups.insert(std::partition_point(groups.begin(), groups.end(), isDeeper), {&group, depth});
}

void UiSystem::Remove(LayoutGroup& group) {
  std::erase_if(groups, [&](const NestedGroup& other) { return other.group == &group; });
}

void UiSystem::OnInput() {
  now += Delta();
  // Before routing, since hit tests map the pointer through the canvases.
  for (Canvas* canvas : canvases) canvas->FitToScreen();
  for (const PointerInput& input : Input::PointerInputs()) router.Route(input);
}

void UiSystem::OnLayout() {
  // `Apply` must not add or remove groups, which would invalidate this loop.
  for (const NestedGroup& nested : groups) nested.group->Apply();
}

}  // namespace nutmeg::engine

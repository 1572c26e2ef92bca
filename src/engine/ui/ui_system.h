#pragma once

#include "engine/app/app.h"
#include "engine/ui/pointer_router.h"

namespace nutmeg::engine {

class Canvas;
class LayoutGroup;

/// The toolkit's share of the frame: it routes the pointer, and keeps canvases and layouts current.
class UiSystem final : public System {
 public:
  static UiSystem& Current() { return App::Current().Get<UiSystem>(); }

  /// This frame's length: unscaled, and under a cover too.
  static float Delta();
  /// The sum of every `Delta` so far.
  double Now() const { return now; }

  void Add(Canvas& canvas) { canvases.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }
  /// In the order to draw them.
  std::span<Canvas* const> Canvases();

  void Add(LayoutGroup& group);
  void Remove(LayoutGroup& group);

  void OnInput() override;
  void OnLayout() override;
  void OnPause(bool /*paused*/) override { router.Cancel(); }

 private:
  struct NestedGroup {
    LayoutGroup* group;
    int depth;
  };

  double now = 0;
  PointerRouter router;
  std::vector<Canvas*> canvases;
  /// The deepest first, since a group that fits its children is measured by the one above it.
  std::vector<NestedGroup> groups;
};

}  // namespace nutmeg::engine

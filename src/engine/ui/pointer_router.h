#pragma once

#include "engine/app/input.h"
#include "engine/ui/pointer.h"

namespace nutmeg::engine {

/// Turns what the finger does into presses, clicks and drags, by the rules in pointer.h.
class PointerRouter {
 public:
  void Route(const PointerInput& input);
  /// Ends the press and the drag, without a click.
  void Cancel() { Release(false); }

 private:
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(bool mayClick);
  void EndPress(bool mayClick);

  PointerEvent event;
  Ref<Node> pressed;
  /// Where a drag goes, whether it has begun or not.
  Ref<Node> dragged;
  bool dragging = false;
};

}  // namespace nutmeg::engine

#pragma once

#include <optional>

#include "engine/scene/node.h"

// A press goes to the top-most node that stops the pointer, and from there up to the first node
// with a `PressHandler`. Once the pointer has moved a little it is a drag, which goes up from the
// same place to the first node with a `DragHandler`; when that is another node, the press ends
// there without a click. On one and the same node, any movement is a drag. Every live handler on
// the chosen node is told. A pause ends both.
namespace nutmeg::engine {

struct PointerEvent {
  /// Pixels from the lower left of the screen.
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// Since the last event.
  Vec2 delta{0};
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when the pointer was still over the node.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  /// At a press that may become its drag. True when the press only served to stop something that
  /// was moving; no `PressHandler` then hears of it.
  virtual bool CatchMotion() { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  /// After `OnPointerUp`.
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

/// Stops the pointer over its node, and passes what it does on to listeners.
class EventTrigger : public Component, public PressHandler, public DragHandler {
 public:
  Event<const PointerEvent&> onPointerDown, onPointerUp, onDrag, onEndDrag;

  void OnPointerDown(const PointerEvent& event) override { onPointerDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onPointerUp(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
};

/// The top-most node that stops the pointer at a screen point, or null.
Node* HitTest(Vec2 screen);
/// A screen point at which a press would reach `node`; nothing when it is hidden or covered.
std::optional<Vec2> PointToPress(const Node& node);
/// Whether some of `node` is on screen: active, not faded out, and not cut away by a mask.
bool IsOnScreen(const Node& node);

}  // namespace nutmeg::engine

#include "engine/ui/pointer_router.h"

#include "engine/app/device.h"
#include "engine/ui/controls.h"

namespace nutmeg::engine {
namespace {

/// How far a finger may slip in a tap, as a share of the screen's width.
constexpr float tapSlip = 1.f / 60;

/// Calls `call` with each live `Handler` of a node. The calls may add components to it.
template <class Handler, class Call>
void ForEach(Node* node, Call call) {
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsLive()) Guarded([&] { call(*handler); }, node->name);
  }
}

template <class Handler>
void Tell(Node* node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  ForEach<Handler>(node, [&](Handler& handler) { (handler.*hook)(event); });
}

/// `node` or the nearest above it that has a live `Handler`; or null.
template <class Handler>
Node* Receiver(Node* node) {
  for (; node; node = node->Parent()) {
    bool found = false;
    ForEach<Handler>(node, [&](Handler&) { found = true; });
    if (found) break;
  }
  return node;
}

void ShowHeld(Node* node, bool held) {
  if (Control* control = node ? node->Get<Control>() : nullptr) control->ShowHeld(held);
}

}  // namespace

void PointerRouter::Route(const PointerInput& input) {
  if (input.kind == PointerInput::Kind::Down) {
    Cancel();
    Press(input.position);
    return;
  }
  Move(input.position);
  if (input.kind == PointerInput::Kind::Up) Release(true);
}

void PointerRouter::Press(Vec2 position) {
  event = {position, position, Vec2(0)};
  Node* hit = HitTest(position);
  dragged = Receiver<DragHandler>(hit);
  bool caught = false;
  ForEach<DragHandler>(dragged, [&](DragHandler& handler) { caught |= handler.CatchMotion(); });
  pressed = caught ? nullptr : Receiver<PressHandler>(hit);
  ShowHeld(pressed, true);
  Tell(pressed, &PressHandler::OnPointerDown, event);
}

void PointerRouter::Move(Vec2 position) {
  if (position == event.position) return;
  event.delta = position - std::exchange(event.position, position);
  if (!dragged) return;
  if (!dragging) {
    // Where the drag takes no press away, there is nothing to wait for.
    if (pressed.Get() != dragged.Get()) {
      const float slip = tapSlip * static_cast<float>(Screen::Size().x);
      if (glm::distance(position, event.pressPosition) < slip) return;
      EndPress(false);
    }
    dragging = true;
    Tell(dragged, &DragHandler::OnBeginDrag, event);
  }
  Tell(dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(bool mayClick) {
  event.delta = Vec2(0);
  Node* node = std::exchange(dragged, nullptr);
  const bool wasDragging = std::exchange(dragging, false);
  EndPress(mayClick);
  if (wasDragging) Tell(node, &DragHandler::OnEndDrag, event);
}

void PointerRouter::EndPress(bool mayClick) {
  Node* node = std::exchange(pressed, nullptr);
  if (!node) return;
  const bool clicks = mayClick && Receiver<PressHandler>(HitTest(event.position)) == node;
  ShowHeld(node, false);
  Tell(node, &PressHandler::OnPointerUp, event);
  if (clicks) Tell(node, &PressHandler::OnPointerClick, event);
}

}  // namespace nutmeg::engine

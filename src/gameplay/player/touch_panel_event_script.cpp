/*
 * Lets the base trigger handle each pointer callback first, then passes the screen position on
 * through a class-wide event, so that listeners such as the run's core need no reference to the
 * panel.
 */
#include "gameplay/player/touch_panel_event_script.h"

namespace nutmeg::gameplay {

void TouchPanelEventScript::OnPointerDown(const PointerEvent& event) {
  EventTrigger::OnPointerDown(event);
  OnDragBeginHandle(Vec3(event.position, 0));
}

void TouchPanelEventScript::OnPointerUp(const PointerEvent& event) {
  EventTrigger::OnPointerUp(event);
  OnDragEndHandle(Vec3(event.position, 0));
}

void TouchPanelEventScript::OnDrag(const PointerEvent& event) {
  EventTrigger::OnDrag(event);
  OnDragHandle(Vec3(event.position, 0));
}

void TouchPanelEventScript::OnEndDrag(const PointerEvent& event) {
  EventTrigger::OnEndDrag(event);
  OnDragEndHandle(Vec3(event.position, 0));
}

}  // namespace nutmeg::gameplay

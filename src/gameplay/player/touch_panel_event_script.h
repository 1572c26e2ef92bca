#pragma once

#include "engine/ui/pointer.h"

namespace nutmeg::gameplay {

/// The play field's input panel. It passes the finger on as class-wide events, each with the screen
/// position in pixels and a z of 0.
class TouchPanelEventScript : public EventTrigger {
 public:
  /// Never raised: a press is an `OnDragBeginHandle`.
  static inline ClassWide<Event<Vec3>> OnPointerDownHandle;
  static inline ClassWide<Event<Vec3>> OnDragBeginHandle;
  static inline ClassWide<Event<Vec3>> OnDragHandle;
  /// When the finger lifts, and once more if that ends a drag.
  static inline ClassWide<Event<Vec3>> OnDragEndHandle;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace nutmeg::gameplay

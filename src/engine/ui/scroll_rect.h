#pragma once

#include "engine/ui/pointer.h"

namespace nutmeg::engine {

/// Lets the pointer drag and fling `content` behind a viewport, on unscaled time and under a cover
/// too. It stops the pointer over its node. Others may move the content as well.
class ScrollRect final : public Component, public DragHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<Node> content;
  /// Its own node when empty.
  Ref<Node> viewport;
  /// The axes along which it can be dragged.
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  /// Seconds that the content takes to spring back from beyond an end.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of the velocity that is left after a second.
  float decelerationRate = 0.135f;
  /// Units a second.
  Vec2 velocity{0};

  /// 0..1 on each axis; (0, 0) shows the content's lower left.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace nutmeg::engine

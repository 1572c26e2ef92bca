#pragma once

#include "engine/ui/pointer.h"

namespace nutmeg::engine {

/// Lets the pointer drag and fling `content` behind a viewport, on unscaled time and under a cover
/// too. It stops the pointer over its node. Others may move the content as well: that ends a fling,
/// and the spring waits until they have done.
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

  bool CatchMotion() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  /// The anchored positions between which the content fills the viewport.
  struct Range {
    Vec2 low, high;
    Vec2 viewSize;

    float Nearest(int axis, float place) const { return std::clamp(place, low[axis], high[axis]); }
  };

  void OnUpdate() override;
  void OnDisable() override;

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Range Travel() const;
  /// Where content at `place` goes when the finger moves by `pull`.
  float Pulled(int axis, float place, float pull, const Range& range) const;
  /// Where it goes by itself in `seconds`.
  float Coasted(int axis, float place, const Range& range, float seconds);
  void MoveContent(Vec2 place);

  bool dragging = false;
  Vec2 pointer{0};
  Vec2 draggedThisFrame{0};
  std::optional<Vec2> leftAt;
};

}  // namespace nutmeg::engine

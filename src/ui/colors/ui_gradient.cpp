/*
 * Recolours a graphic's vertices by their place along one axis. ModifyTriangles finds the extent
 * of the vertices, turns each position into a share of it, and passes the gradient's colour there
 * through BlendColor.
 */
#include "ui/colors/ui_gradient.h"

#include <algorithm>

namespace nutmeg::ui {

Color UIGradient::BlendColor(Color colorA, Color colorB) const {
  if (blendMode == Blend::Add) return colorA + colorB;
  return blendMode == Blend::Multiply ? colorA * colorB : colorB;
}

Color UIGradient::ColorFirst() const {
  return effectGradient.colorKeys.empty() ? Color::white : effectGradient.colorKeys.front().color;
}

Color UIGradient::ColorLast() const {
  return effectGradient.colorKeys.empty() ? Color::white : effectGradient.colorKeys.back().color;
}

void UIGradient::ModifyTriangles(std::vector<FlatVertex>& triangles) {
  if (!IsLive() || triangles.empty()) return;
  const int axis = gradientType == Type::Horizontal ? 0 : 1;
  const auto along = [axis](const FlatVertex& vertex) { return vertex.position[axis]; };
  const auto [first, last] = std::ranges::minmax(triangles, {}, along);
  const float length = along(last) - along(first);
  for (FlatVertex& vertex : triangles) {
    // A graphic without extent along the axis would divide by zero, so all its vertices take share
    // 0.
    const float share = length > 0 ? (along(vertex) - along(first)) / length : 0;
    // With an offset of 0.25, a vertex halfway along takes the gradient's colour at 0.25.
    const Color c = BlendColor(vertex.color, effectGradient.Evaluate(share - offset));
    // Add can pass the upper limit: 0.8 + 0.5 gives 1.3, which becomes 1.
    vertex.color = {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)};
  }
}

}  // namespace nutmeg::ui

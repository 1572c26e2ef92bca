#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/ui/graphic.h"

namespace nutmeg::ui {

/// Colours the corners of the graphic on its node by a gradient, from the left or from the bottom.
class UIGradient final : public VertexEffect {
 public:
  enum class Type { Horizontal, Vertical };
  enum class Blend { Override, Add, Multiply };

  Type gradientType = Type::Horizontal;
  Blend blendMode = Blend::Override;
  /// Moves the gradient along, as a share of the graphic.
  float offset = 0;
  Gradient effectGradient = Default();

  static Gradient Default() {
    return Gradient::Between(Color::FromBytes(165, 0, 75), Color::FromBytes(200, 25, 25));
  }
  /// A new, opaque gradient; no effect is changed.
  static Gradient Set(Color first, Color last) {
    return Gradient::Between(first.WithAlpha(1), last.WithAlpha(1));
  }

  /// `colorA` is the graphic's, `colorB` the gradient's.
  Color BlendColor(Color colorA, Color colorB) const;
  // White without keys.
  Color ColorFirst() const;
  Color ColorLast() const;

  void ModifyTriangles(std::vector<FlatVertex>& triangles) override;
};

}  // namespace nutmeg::ui

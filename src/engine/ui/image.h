#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace nutmeg::engine {

/// A sprite on a canvas, or a plain rectangle without one. A sprite with a border is drawn sliced.
class Image final : public Graphic {
 public:
  enum class Fill {
    None,
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
    Radial,      ///< Clockwise from the top.
  };
  enum class Fit {
    Stretch,
    Contain,  ///< Keeps its shape, inside the rectangle.
    Cover,    ///< Keeps its shape, and is cut to the rectangle.
  };

  SpritePtr sprite;
  Fit fit = Fit::Stretch;
  Fill fill = Fill::None;
  float fillAmount = 1;
  /// UI units to a pixel of the border. Borders that do not fit shrink, all alike.
  float borderScale = 0.5f;

 private:
  TexturePtr BuildTriangles(std::vector<FlatVertex>& triangles) override;
};

}  // namespace nutmeg::engine

#pragma once

#include <string>

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace nutmeg::engine {

/// A text on a canvas, set in its node's rectangle.
class Text final : public Graphic {
 public:
  std::string text;
  TextStyle style;

  /// What it takes up, as it is set now.
  Vec2 PreferredSize();
  /// The text without its tags.
  std::string PlainText() const;

 private:
  Rect Extent() override;
  TexturePtr BuildTriangles(std::vector<FlatVertex>& triangles) override;

  TextBlock block;
};

}  // namespace nutmeg::engine

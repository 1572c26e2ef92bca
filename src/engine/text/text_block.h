#pragma once

#include <string>

#include "engine/text/fonts.h"

namespace nutmeg::engine {

/// A text set in a box. Setting the same text again costs a comparison, and drawing it allocates
/// nothing once its glyphs are in the atlas.
class TextBlock {
 public:
  struct PlacedGlyph {
    Glyph glyph;
    /// On the baseline.
    Vec2 pen{0};
    float size = 0;
    std::optional<Color> color;
  };

  void Set(std::string_view newText, const TextStyle& newStyle, const Rect& newBox);

  /// Around all its lines.
  const Rect& Bounds() const { return bounds; }
  /// Without the blanks.
  std::span<const PlacedGlyph> Glyphs() const { return glyphs; }

  /// Appends its triangles and returns their texture. Glyphs lie on the grid of pixels that has a
  /// corner at `gridOrigin`. Letters with a colour of their own still take the opacity of `color`.
  TexturePtr Draw(std::vector<FlatVertex>& triangles, Color color, float pixelsPerUnit,
                  Vec2 gridOrigin = Vec2(0)) const;

 private:
  std::string text;
  TextStyle style;
  Rect box;
  Rect bounds;
  std::vector<PlacedGlyph> glyphs;
};

}  // namespace nutmeg::engine

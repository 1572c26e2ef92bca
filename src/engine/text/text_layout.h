#pragma once

#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

namespace nutmeg::engine {

enum class FontWeight { Regular, Bold, Black };
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  /// The height of the font's em, in the units of the box.
  float size = 20;
  FontWeight weight = FontWeight::Bold;
  HorizontalAlign align = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineSpacing = 1;
  /// Whether lines break at the box's width.
  bool wrap = false;
  /// Above 0: a text too big for its box shrinks as far as this size, and then ends in an ellipsis.
  float minSize = 0;
  /// Whether <size=14>, <color=#RRGGBB[AA]> and <b>, with their closing tags, are read as tags.
  bool richText = true;

  bool operator==(const TextStyle&) const = default;
};

/// A text as triangles over the glyph atlas. Letters that the game's font lacks come from fallback
/// fonts, and invalid UTF-8 shows as the replacement character.
struct TextLayout {
  std::vector<FlatVertex> triangles;
  TexturePtr atlas;
  /// What the text takes up.
  Vec2 size{0};
};

/// Sets `text` in `box`, in `color` where no tag says otherwise. `pixelsPerUnit` is how large it
/// will be on screen, which decides how finely the glyphs are drawn.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box, Color color,
                      float pixelsPerUnit);

}  // namespace nutmeg::engine

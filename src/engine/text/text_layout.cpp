/*
 * Typesets through a temporary TextBlock, whose Set must precede Draw and Bounds because both read
 * the layout it makes.
 */
#include "engine/text/text_layout.h"

#include "engine/text/text_block.h"

namespace nutmeg::engine {

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box, Color color,
                      float pixelsPerUnit) {
  TextBlock block;
  block.Set(text, style, box);
  TextLayout layout;
  layout.atlas = block.Draw(layout.triangles, color, pixelsPerUnit);
  layout.size = block.Bounds().size;
  return layout;
}

}  // namespace nutmeg::engine

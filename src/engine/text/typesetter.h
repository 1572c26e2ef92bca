#pragma once

#include "engine/text/text_block.h"

namespace nutmeg::engine {

/// Breaks `text` into lines, fits and aligns them in `box`, and appends their glyphs. Returns the
/// rectangle around the lines. A box without a width or a height sets no limit that way.
Rect Typeset(std::string_view text, const TextStyle& style, const Rect& box,
             std::vector<TextBlock::PlacedGlyph>& glyphs);

}  // namespace nutmeg::engine

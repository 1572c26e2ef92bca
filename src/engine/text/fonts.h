#pragma once

#include "engine/text/text_layout.h"

// The game's font, Inter, and the installed fonts that stand in for the letters it lacks. They are
// opened when first needed and stay open for the process. Main thread only.
namespace nutmeg::engine {

/// The shape of a letter in one of the fonts.
struct Glyph {
  char32_t letter = 0;
  std::uint16_t font = 0;
  /// 0 when no font has the letter; that draws as the font's empty box.
  std::uint16_t index = 0;
  /// Thousandths of an em by which it is thickened, as its font lacks the weight.
  std::uint8_t thickening = 0;
  /// In ems.
  float advance = 0;
};

/// How much of each pixel a glyph covers, in rows from the bottom up.
struct GlyphBitmap {
  Pixels size{0};
  /// From the pen to the lower left corner.
  Pixels offset{0};
  Bytes coverage;
};

Glyph FindGlyph(char32_t letter, FontWeight weight);
/// Ems to add between two neighbours.
float Kerning(const Glyph& left, const Glyph& right);
/// Draws it `emPixels` large, with the pen `shift` of a pixel to the right.
GlyphBitmap DrawGlyph(const Glyph& glyph, float emPixels, float shift);

}  // namespace nutmeg::engine

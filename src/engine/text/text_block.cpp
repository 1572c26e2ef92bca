/*
 * Keeps a text typeset in its box and turns it into textured quads on demand. Set lays out again
 * only when an argument differs; Draw looks up each glyph in the app's shared GlyphAtlas. A lookup
 * may replace the atlas page, so Draw compares pages after each glyph, to return one texture that
 * holds for all the quads it leaves.
 */
#include "engine/text/text_block.h"

#include <glm/common.hpp>

#include "engine/text/glyph_atlas.h"
#include "engine/text/typesetter.h"

namespace nutmeg::engine {
namespace {

/// Below this many pixels to the em, spacing looks uneven unless glyphs start inside pixels.
constexpr float finePlacingBelow = 40;
constexpr float smallestEm = 1;

void AppendGlyph(std::vector<FlatVertex>& triangles, GlyphAtlas& atlas,
                 const TextBlock::PlacedGlyph& placed, Color color, float pixelsPerUnit,
                 Vec2 gridOrigin) {
  const float wantedEm = placed.size * pixelsPerUnit;
  // Written as a negation so that NaN is skipped too.
  if (!(wantedEm >= smallestEm)) return;
  const float em = std::min(wantedEm, GlyphAtlas::largestEm);
  const bool fine = em < finePlacingBelow;
  // The offset makes the rounding go to the nearest step. An x of 10.9 becomes 11.025 when fine,
  // so pixel 11 with a shift of 0.025; otherwise it becomes 11.4, so pixel 11 with no shift.
  const Vec2 pen = (placed.pen - gridOrigin) * pixelsPerUnit + Vec2(fine ? 0.125f : 0.5f, 0.5f);
  const Vec2 pixel = glm::floor(pen);
  const auto entry = atlas.Find(placed.glyph, em, fine ? Clamp01(pen.x - pixel.x) : 0);
  if (entry.place.size.x == 0) return;
  // An em of 384 pixels is drawn at 192, so each texel then covers two pixels.
  const float unitsPerTexel = placed.size / em;
  const Rect place{gridOrigin + pixel / pixelsPerUnit + entry.place.position * unitsPerTexel,
                   entry.place.size * unitsPerTexel};
  AppendQuad(triangles, place, entry.uv,
             placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color);
}

}  // namespace

void TextBlock::Set(std::string_view newText, const TextStyle& newStyle, const Rect& newBox) {
  if (text == newText && style == newStyle && box == newBox) return;
  text = newText;
  style = newStyle;
  box = newBox;
  glyphs.clear();
  bounds = Typeset(text, style, box, glyphs);
}

TexturePtr TextBlock::Draw(std::vector<FlatVertex>& triangles, Color color, float pixelsPerUnit,
                           Vec2 gridOrigin) const {
  auto& atlas = App::Current().Get<GlyphAtlas>();
  const std::size_t start = triangles.size();
  TexturePtr page = atlas.Page();
  bool restarted = false;
  for (std::size_t i = 0; i < glyphs.size();) {
    const std::size_t before = triangles.size();
    AppendGlyph(triangles, atlas, glyphs[i++], color, pixelsPerUnit, gridOrigin);
    if (atlas.Page() == page) continue;
    // The atlas filled up: begin again on its fresh page. A text that fills that too ends there.
    triangles.resize(restarted ? before : start);
    // At the second change `page` still names the page that the remaining quads lie on, so it must
    // not be updated before returning.
    if (std::exchange(restarted, true)) break;
    page = atlas.Page();
    i = 0;
  }
  return page;
}

}  // namespace nutmeg::engine

/*
 * Finds, measures, kerns and draws letters with the installed fonts. Fontconfig ranks the fonts
 * for a weight, FreeType measures and renders, and HarfBuzz is used for kerning alone. One
 * FontLibrary, built on first use, holds all of it: Find fills a cache of glyphs per weight and
 * opens fonts as letters need them. A Glyph refers to its font by its number in that library,
 * which Kern and DrawGlyph use to get back to the open font.
 */
#include "engine/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <harfbuzz/hb.h>

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/base/log.h"

namespace nutmeg::engine {
namespace {

// In order of preference; fontconfig resolves the last, a generic name, to an installed font.
constexpr std::array families = {"Inter", "WenQuanYi Micro Hei", "sans-serif"};

struct Weight {
  int wanted;
  /// For a font that only has a regular weight.
  std::uint8_t thickening;
};
// Indexed by the value of FontWeight, so the order must match that enum. A thickening of 33 is
// 0.033 em, about 1 pixel at 30 pixels per em.
constexpr std::array<Weight, 3> weights = {
    {{FC_WEIGHT_MEDIUM, 0}, {FC_WEIGHT_BOLD, 33}, {FC_WEIGHT_BLACK, 46}}};

// Ligatures and contextual alternates would replace the letters' own glyphs, and Kern could not
// compare the result with them.
constexpr std::array<hb_feature_t, 2> noSubstitutions = {
    {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u}, {HB_TAG('c', 'a', 'l', 't'), 0, 0, ~0u}}};

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

const FcChar8* FcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

float Ems(FT_Face face, FT_Pos units) {
  return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
}

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

class FontLibrary {
 public:
  FontLibrary() : config(FcInitLoadConfigAndFonts()) {
    FT_Library started = nullptr;
    FT_Init_FreeType(&started);
    freeType.reset(started);
  }

  Glyph Find(char32_t letter, FontWeight weight) {
    Choice& choice = choices.at(static_cast<int>(weight));
    // Letters that no font has are remembered too, so the search through the candidates is made
    // once per letter and weight.
    if (const auto known = choice.glyphs.find(letter); known != choice.glyphs.end()) {
      return known->second;
    }
    const Weight& wish = weights.at(static_cast<int>(weight));
    if (!choice.candidates) choice.candidates.reset(ListCandidates(wish.wanted));
    return choice.glyphs[letter] = Search(choice.candidates.get(), letter, wish);
  }

  /// Null when there are no fonts at all.
  FT_Face Face(const Glyph& glyph) const {
    // Also null for a font that FreeType failed to open, as Open keeps its entry with an empty
    // face.
    return glyph.font < fonts.size() ? fonts[glyph.font].face.get() : nullptr;
  }

  // FreeType reads only the old kerning table, which Inter does not have: so the pair is shaped.
  float Kern(const Glyph& left, const Glyph& right) {
    if (left.font != right.font || !left.index || !right.index) return 0;
    const std::uint32_t letters[] = {left.letter, right.letter};
    hb_font_t* shaper = fonts[left.font].shaper.get();
    hb_buffer_clear_contents(pair.get());
    hb_buffer_add_utf32(pair.get(), letters, 2, 0, 2);
    // Clearing the buffer also resets its direction. It is set before the guess, which fills in
    // only what is still unset.
    hb_buffer_set_direction(pair.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(pair.get());
    hb_shape(shaper, pair.get(), noSubstitutions.data(), noSubstitutions.size());
    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(pair.get(), &count);
    if (count != 2 || shaped[0].codepoint != left.index) return 0;
    const int advance = hb_buffer_get_glyph_positions(pair.get(), nullptr)[0].x_advance;
    // The kerning is what shaping the pair changed in the first advance. If it shrinks from 1200
    // to 1120 units in a font of 2000 units per em, the result is -0.04.
    return Ems(Face(left), advance - hb_font_get_glyph_h_advance(shaper, left.index));
  }

 private:
  struct Font {
    std::string file;
    int indexInFile;
    Owned<FT_FaceRec, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
  };
  struct Choice {
    /// The best first.
    Owned<FcFontSet, FcFontSetDestroy> candidates;
    std::unordered_map<char32_t, Glyph> glyphs;
  };

  FcFontSet* ListCandidates(int weight) const {
    const Owned<FcPattern, FcPatternDestroy> wish(FcPatternCreate());
    for (const char* family : families) FcPatternAddString(wish.get(), FC_FAMILY, FcText(family));
    FcPatternAddInteger(wish.get(), FC_WEIGHT, weight);
    FcConfigSubstitute(config.get(), wish.get(), FcMatchPattern);
    FcDefaultSubstitute(wish.get());
    FcResult result = FcResultMatch;
    // FcTrue drops fonts that add no letters to those ranked before them, which keeps the search
    // short.
    FcFontSet* sorted = FcFontSort(config.get(), wish.get(), FcTrue, nullptr, &result);
    if (!sorted || sorted->nfont == 0) Log::Error("No font is installed: texts cannot be shown.");
    // An empty set rather than null: Find takes null as not listed yet, and would search and log
    // again for each new letter.
    return sorted ? sorted : FcFontSetCreate();
  }

  Glyph Search(const FcFontSet* candidates, char32_t letter, const Weight& wish) {
    for (int i = 0; i < candidates->nfont; ++i) {
      FcCharSet* letters = nullptr;
      FcPatternGetCharSet(candidates->fonts[i], FC_CHARSET, 0, &letters);
      // Asks fontconfig's own record of the letters first, so a font file is opened only if it
      // should have this one.
      if (!letters || !FcCharSetHasChar(letters, letter)) continue;
      if (const auto glyph = Measure(candidates->fonts[i], letter, wish)) return *glyph;
    }
    if (candidates->nfont == 0) return {};
    // No candidate has the letter, so the best font is measured anyway, where the index comes out
    // as 0.
    return Measure(candidates->fonts[0], letter, wish).value_or(Glyph{});
  }

  std::optional<Glyph> Measure(const FcPattern* candidate, char32_t letter, const Weight& wish) {
    Glyph glyph{.letter = letter, .font = Open(candidate)};
    FT_Face face = Face(glyph);
    if (!face || !FT_IS_SCALABLE(face)) return {};
    glyph.index = static_cast<std::uint16_t>(FT_Get_Char_Index(face, letter));
    // Unscaled loading gives the advance in font units, which Ems turns into a value that holds at
    // every size.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE)) return {};
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(candidate, FC_WEIGHT, 0, &weight);
    // Only a font lighter than demibold is thickened. When bold is wanted, a regular font gets 33
    // and a real bold one stays at 0.
    if (weight < FC_WEIGHT_DEMIBOLD) glyph.thickening = wish.thickening;
    glyph.advance = Ems(face, face->glyph->advance.x);
    // Letters without an advance, such as combining marks, must keep 0 to stay on the letter
    // before them.
    if (glyph.advance > 0) glyph.advance += static_cast<float>(glyph.thickening) / 1000;
    return glyph;
  }

  std::uint16_t Open(const FcPattern* candidate) {
    FcChar8* path = nullptr;
    int indexInFile = 0;
    FcPatternGetString(candidate, FC_FILE, 0, &path);
    FcPatternGetInteger(candidate, FC_INDEX, 0, &indexInFile);
    const char* file = path ? reinterpret_cast<const char*>(path) : "";
    std::uint16_t number = 0;
    for (const Font& font : fonts) {
      // One file can hold several fonts, so the path alone does not identify one.
      if (font.file == file && font.indexInFile == indexInFile) return number;
      ++number;
    }
    FT_Face face = nullptr;
    FT_New_Face(freeType.get(), file, indexInFile, &face);
    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), indexInFile));
    // The loop passed every entry, so the number is now the index of the new one. Entries are
    // never removed or reordered, which keeps the numbers in glyphs valid.
    Font& font = fonts.emplace_back(file, indexInFile);
    font.face.reset(face);
    // The shaper holds its own reference to the tables, and they to the bytes, so the local owners
    // may let go.
    font.shaper.reset(hb_font_create(tables.get()));
    return number;
  }

  Owned<FcConfig, FcConfigDestroy> config;
  // Declared before the fonts so that it is destroyed after them: a face must be released while
  // its library still exists.
  Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
  Owned<hb_buffer_t, hb_buffer_destroy> pair{hb_buffer_create()};
  std::vector<Font> fonts;
  std::array<Choice, weights.size()> choices;
};

FontLibrary& Library() {
  static FontLibrary library;
  return library;
}

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
  const Pixels size(slot.bitmap.width, slot.bitmap.rows);
  // FreeType gives the height of the top row above the baseline. With a top of 9 and 12 rows, the
  // lower edge is at -3.
  GlyphBitmap bitmap{size, {slot.bitmap_left, slot.bitmap_top - size.y}, {}};
  bitmap.coverage.reserve(static_cast<std::size_t>(size.x) * size.y);
  // FreeType's rows run from the top down here, so copying starts at the last. A row may be
  // padded, hence the step by pitch but the copy of only the width.
  for (std::ptrdiff_t row = size.y - 1; row >= 0; --row) {
    const std::uint8_t* first = slot.bitmap.buffer + row * slot.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), first, first + size.x);
  }
  return bitmap;
}

}  // namespace

Glyph FindGlyph(char32_t letter, FontWeight weight) { return Library().Find(letter, weight); }

float Kerning(const Glyph& left, const Glyph& right) { return Library().Kern(left, right); }

GlyphBitmap DrawGlyph(const Glyph& glyph, float emPixels, float shift) {
  // Light hinting only moves points up and down, so the advances hold at every size.
  constexpr int flags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;
  FT_Face face = Library().Face(glyph);
  // The face is shared by all sizes, so the size is set before each load.
  if (!face || FT_Set_Char_Size(face, 0, Fixed(emPixels), 0, 0) ||
      FT_Load_Glyph(face, glyph.index, flags)) {
    return {};
  }
  FT_Outline& outline = face->glyph->outline;
  // At 30 pixels per em, 33 gives 0.99 pixels, or 63 in 64ths.
  const FT_Pos thickening = Fixed(emPixels * static_cast<float>(glyph.thickening) / 1000);
  // Less upwards, where dense letters have little room between their strokes.
  if (thickening) FT_Outline_EmboldenXY(&outline, thickening, thickening / 2);
  FT_Outline_Translate(&outline, Fixed(shift), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};
  return CopyBitmap(*face->glyph);
}

}  // namespace nutmeg::engine

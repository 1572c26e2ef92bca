#pragma once

#include <unordered_map>

#include "engine/app/app.h"
#include "engine/text/fonts.h"

namespace nutmeg::engine {

/// The glyphs that have been drawn, white on one texture. When that is full a fresh one takes its
/// place; whoever still holds the old one finds it unchanged.
class GlyphAtlas final : public System {
 public:
  /// Larger glyphs are drawn at this size and stretched.
  static constexpr float largestEm = 192;

  /// A glyph's quad, relative to the pen, in pixels. Empty for a blank.
  struct Entry {
    Rect place;
    Rect uv;
  };

  GlyphAtlas() { StartPage(firstPageSide); }

  /// The glyph at `emPixels`, with the pen `shift` (0..1) of a pixel to the right; both count in
  /// quarters. It lies on `Page()` as that is after the call.
  Entry Find(const Glyph& glyph, float emPixels, float shift);
  const TexturePtr& Page() const { return page; }

 private:
  static constexpr int firstPageSide = 1024;
  static constexpr int laterPageSide = 2048;

  /// A row of glyphs of about one height.
  struct Shelf {
    Pixels next;
    int height;
  };

  void StartPage(int side);
  Entry Store(const GlyphBitmap& bitmap);
  std::optional<Pixels> Reserve(Pixels size);

  TexturePtr page;
  std::vector<Shelf> shelves;
  std::unordered_map<std::uint64_t, Entry> entries;
};

}  // namespace nutmeg::engine

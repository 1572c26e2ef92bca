/*
 * Keeps drawn glyphs in one texture page, so that each combination of shape, size and shift is
 * drawn once per page. Find looks up a key and, on a miss, has Store copy the bitmap into a cell
 * that Reserve sets aside. Cells stand side by side on shelves stacked from the bottom. When a
 * page is full a new one begins, and all entries are forgotten with the old.
 */
#include "engine/text/glyph_atlas.h"

namespace nutmeg::engine {
namespace {

constexpr float stepsPerPixel = 4;
/// Clear pixels around a glyph, which its quad includes so that filtering does not cut its edges.
constexpr int margin = 1;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(const Glyph& glyph, float emPixels, float shift) {
  const auto sizeSteps = static_cast<std::uint16_t>(std::lround(emPixels * stepsPerPixel));
  // Sizes are rounded but shifts are cut off: 12.3 pixels become 49 steps, or 12.25, and a shift
  // of 0.6 becomes 2 steps, or 0.5.
  const auto shiftSteps = static_cast<std::uint8_t>(shift * stepsPerPixel);
  const std::uint64_t key = std::uint64_t{glyph.font} << 48 | std::uint64_t{glyph.index} << 32 |
                            std::uint64_t{sizeSteps} << 16 | std::uint64_t{glyph.thickening} << 8 |
                            shiftSteps;
  if (const auto known = entries.find(key); known != entries.end()) return known->second;
  const Entry entry = Store(DrawGlyph(glyph, static_cast<float>(sizeSteps) / stepsPerPixel,
                                      static_cast<float>(shiftSteps) / stepsPerPixel));
  // Entered only after Store, which may start a new page and clear the entries.
  return entries[key] = entry;
}

void GlyphAtlas::StartPage(int side) {
  page = std::make_shared<Texture>(Pixels(side), Color::white.WithAlpha(0));
  page->halvings = 0;
  shelves.clear();
  entries.clear();
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  // A glyph without pixels, such as a space, takes no room on the page.
  if (bitmap.coverage.empty()) return {};
  const Pixels cell = bitmap.size + 2 * margin;
  auto corner = Reserve(cell);
  if (!corner) {
    StartPage(laterPageSide);
    corner = Reserve(cell);
  }
  // A glyph that does not fit on an empty page either gets an empty entry.
  if (!corner) return {};

  const Pixels first = *corner + margin;
  const std::size_t side = page->Size().x;
  const auto pixels = page->Edit({first, first + bitmap.size});
  auto coverage = bitmap.coverage.begin();
  for (int y = first.y; y < first.y + bitmap.size.y; ++y) {
    for (int x = first.x; x < first.x + bitmap.size.x; ++x) {
      // Only the fourth byte, alpha, is written; the page is already white everywhere.
      pixels[(y * side + x) * 4 + 3] = *coverage++;
    }
  }
  const Vec2 pageSize(page->Size());
  return {{Vec2(bitmap.offset - margin), Vec2(cell)},
          {Vec2(*corner) / pageSize, Vec2(cell) / pageSize}};
}

std::optional<Pixels> GlyphAtlas::Reserve(Pixels size) {
  constexpr int shelfStep = 8;
  const int side = page->Size().x;
  // Rounded up so that glyphs of similar height share a shelf: 13 becomes 16.
  const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == height && shelf.next.x + size.x <= side) {
      return std::exchange(shelf.next, shelf.next + Pixels(size.x, 0));
    }
  }
  const int bottom = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
  if (bottom + height > side || size.x > side) return {};
  shelves.push_back({{size.x, bottom}, height});
  return Pixels(0, bottom);
}

}  // namespace nutmeg::engine

#include "engine/render/gl/gl_texture.h"

#include <GLES3/gl3.h>
// The extensions need the core header first.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

namespace nutmeg::engine {
namespace {

constexpr std::size_t channels = 4;
constexpr int anisotropy = 8;
/// About how many pixels are premultiplied and halved at once: a megabyte.
constexpr int bandPixels = 1 << 18;

int HalvingsOf(const Texture& texture) {
  const unsigned longerSide = std::max(texture.Size().x, texture.Size().y);
  const int possible = static_cast<int>(std::bit_width(longerSide)) - 1;
  return texture.repeats ? possible : std::clamp(texture.halvings, 0, possible);
}

/// Rows of the pixels in `area`, premultiplied.
Bytes Premultiplied(std::span<const std::uint8_t> source, int width, const PixelArea& area) {
  const std::size_t row = channels * area.Size().x;
  Bytes pixels(row * area.Size().y);
  for (int y = 0; y < area.Size().y; ++y) {
    const std::size_t first = channels * ((area.min.y + y) * width + area.min.x);
    std::memcpy(&pixels[row * y], &source[first], row);
  }
  for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end;
       pixel += channels) {
    for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * pixel[3] + 127) / 255;
  }
  return pixels;
}

/// Averages the pixels two by two, in place, and gives the new size.
Pixels Halve(Bytes& pixels, Pixels size) {
  const Pixels half = glm::max(size / 2, 1);
  const std::size_t row = channels * size.x;
  const std::size_t right = size.x > 1 ? channels : 0;
  const std::size_t up = size.y > 1 ? row : 0;
  std::uint8_t* to = pixels.data();
  for (int y = 0; y < half.y; ++y) {
    const std::uint8_t* from = &pixels[2 * row * y];
    for (int x = 0; x < half.x; ++x, from += 2 * channels) {
      for (std::size_t i = 0; i < channels; ++i) {
        *to++ = (from[i] + from[i + right] + from[i + up] + from[i + up + right] + 2) / 4;
      }
    }
  }
  return half;
}

void SetFiltering(bool repeats) {
  const bool software = IsSoftwareRenderer();
  const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (!software && repeats && std::strstr(extensions, "GL_EXT_texture_filter_anisotropic")) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
  }
}

}  // namespace

GlTexture::GlTexture(Texture& source) { Make(source); }

void GlTexture::Make(Texture& source) {
  size = source.Size();
  halvings = HalvingsOf(source);
  repeats = source.repeats;
  const int block = 1 << halvings;
  blockCount = (size + block - 1) / block;
  blocks.assign(static_cast<std::size_t>(blockCount.x) * blockCount.y, Coverage::Mixed);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, halvings + 1, GL_RGBA8, size.x, size.y);
  SetFiltering(source.repeats);
  source.TakeChanges();
  Upload(source, {Pixels(0), size});
  source.Unpin();
}

void GlTexture::Bind(Texture& source) {
  // A texture that has grown needs storage of the new size.
  if (source.Size() != size) {
    texture = GlObject(GlObject::Kind::Texture);
    return Make(source);
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  const PixelArea changes = source.TakeChanges();
  if (changes.IsEmpty()) return;
  // Whole pixels of the smallest copy, where the texture divides into them.
  const int block = 1 << halvings;
  const bool divides = source.Size() % block == Pixels(0);
  Upload(source,
         divides ? PixelArea{changes.min / block * block, (changes.max + block - 1) / block * block}
                 : PixelArea{Pixels(0), source.Size()});
}

// A band of rows at a time, so that a large picture needs no second copy of its size. Each band but
// the last is whole pixels of the smallest copy high, so the halvings pair the rows as they would
// in the whole, and rows that the whole would drop are not sent.
void GlTexture::Upload(const Texture& source, const PixelArea& area) {
  const std::span<const std::uint8_t> pixels = source.Data();
  const int block = 1 << halvings;
  const int band = std::max(bandPixels / area.Size().x / block, 1) * block;
  for (int bottom = area.min.y; bottom < area.max.y; bottom += band) {
    const PixelArea part{{area.min.x, bottom}, {area.max.x, std::min(bottom + band, area.max.y)}};
    Bytes rows = Premultiplied(pixels, source.Size().x, part);
    NoteCoverage(rows, part);
    Pixels partSize = part.Size();
    for (int level = 0; level <= halvings; ++level) {
      if (level > 0) partSize = Halve(rows, partSize);
      const int first = part.min.y >> level;
      const int height = std::min(partSize.y, std::max(area.max.y >> level, 1) - first);
      if (height <= 0) break;
      glTexSubImage2D(GL_TEXTURE_2D, level, part.min.x >> level, first, partSize.x, height, GL_RGBA,
                      GL_UNSIGNED_BYTE, rows.data());
    }
  }
}

void GlTexture::NoteCoverage(std::span<const std::uint8_t> rows, const PixelArea& area) {
  if (repeats) return;
  const int block = 1 << halvings;
  const int width = area.Size().x;
  for (int by = area.min.y / block; by * block < area.max.y; ++by) {
    for (int bx = area.min.x / block; bx * block < area.max.x; ++bx) {
      // A block cut by the edge of the area keeps its pixels beyond it unknown.
      const PixelArea inside{Pixels(bx, by) * block,
                             glm::min(Pixels(bx + 1, by + 1) * block, size)};
      bool opaque = inside.min.x >= area.min.x && inside.max.x <= area.max.x &&
                    inside.min.y >= area.min.y && inside.max.y <= area.max.y;
      bool clear = opaque;
      for (int y = inside.min.y; y < inside.max.y && (opaque || clear); ++y) {
        for (int x = inside.min.x; x < inside.max.x; ++x) {
          const std::uint8_t alpha =
              rows[channels * ((y - area.min.y) * width + (x - area.min.x)) + 3];
          opaque = opaque && alpha == 255;
          clear = clear && alpha == 0;
        }
      }
      blocks[static_cast<std::size_t>(by) * blockCount.x + bx] = opaque  ? Coverage::Opaque
                                                                 : clear ? Coverage::Clear
                                                                         : Coverage::Mixed;
    }
  }
}

// A sample reaches one pixel of its halving beyond its point, and a pixel of the smallest halving
// is a block: so one block more on each side holds all that may be mixed in.
Coverage GlTexture::CoverageOf(const Rect& uv) const {
  if (repeats || blocks.empty()) return Coverage::Mixed;
  const int block = 1 << halvings;
  const Vec2 low = glm::floor(uv.Min() * Vec2(size));
  const Vec2 high = glm::ceil(uv.Max() * Vec2(size));
  const Pixels first = glm::clamp(Pixels(low) / block - 1, Pixels(0), blockCount - 1);
  const Pixels last = glm::clamp((Pixels(high) - 1) / block + 1, Pixels(0), blockCount - 1);
  const Coverage kind = blocks[static_cast<std::size_t>(first.y) * blockCount.x + first.x];
  if (kind == Coverage::Mixed) return kind;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      if (blocks[static_cast<std::size_t>(y) * blockCount.x + x] != kind) return Coverage::Mixed;
    }
  }
  return kind;
}

}  // namespace nutmeg::engine

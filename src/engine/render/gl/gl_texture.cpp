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
void GlTexture::Upload(const Texture& source, const PixelArea& area) const {
  const std::span<const std::uint8_t> pixels = source.Data();
  const int block = 1 << halvings;
  const int band = std::max(bandPixels / area.Size().x / block, 1) * block;
  for (int bottom = area.min.y; bottom < area.max.y; bottom += band) {
    const PixelArea part{{area.min.x, bottom}, {area.max.x, std::min(bottom + band, area.max.y)}};
    Bytes rows = Premultiplied(pixels, source.Size().x, part);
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

}  // namespace nutmeg::engine

#include "engine/render/gl/gl_texture.h"

#include <GLES3/gl3.h>
// The extensions need the core header first.
#include <GLES2/gl2ext.h>

#include <bit>
#include <cstring>

namespace nutmeg::engine {
namespace {

constexpr std::size_t channels = 4;
constexpr int anisotropy = 8;

int HalvingsOf(const Texture& texture) {
  const unsigned longerSide = std::max(texture.Size().x, texture.Size().y);
  const int possible = static_cast<int>(std::bit_width(longerSide)) - 1;
  return texture.repeats ? possible : std::clamp(texture.halvings, 0, possible);
}

Bytes Premultiplied(const Texture& texture, const PixelArea& area) {
  const std::size_t row = channels * area.Size().x;
  Bytes pixels(row * area.Size().y);
  for (int y = 0; y < area.Size().y; ++y) {
    const std::size_t first = channels * ((area.min.y + y) * texture.Size().x + area.min.x);
    std::memcpy(&pixels[row * y], &texture.Data()[first], row);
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

GlTexture::GlTexture(Texture& source) : halvings(HalvingsOf(source)) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, halvings + 1, GL_RGBA8, source.Size().x, source.Size().y);
  SetFiltering(source.repeats);
  source.TakeChanges();
  Upload(source, {Pixels(0), source.Size()});
}

void GlTexture::Bind(Texture& source) {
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

void GlTexture::Upload(const Texture& source, const PixelArea& area) const {
  Bytes pixels = Premultiplied(source, area);
  Pixels size = area.Size();
  for (int level = 0; level <= halvings; ++level) {
    if (level > 0) size = Halve(pixels, size);
    glTexSubImage2D(GL_TEXTURE_2D, level, area.min.x >> level, area.min.y >> level, size.x, size.y,
                    GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
}

}  // namespace nutmeg::engine

#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/io/resources.h"

namespace nutmeg::engine {
namespace {

constexpr int channels = 4;
/// A small file can claim an enormous picture.
constexpr int largestSide = 8192;
constexpr std::uint8_t pngSignature[] = {0x89, 'P', 'N', 'G'};

/// Files keep their rows from the top down.
void CopyUpsideDown(const std::uint8_t* from, std::uint8_t* to, Pixels size) {
  const std::size_t row = std::size_t{channels} * size.x;
  for (int y = 0; y < size.y; ++y) std::memcpy(to + row * y, from + row * (size.y - 1 - y), row);
}

}  // namespace

Texture::Texture(Pixels wantedSize, Color fill)
    : size(glm::max(wantedSize, 1)), data(std::size_t{channels} * size.x * size.y) {
  if (fill == Color::clear) return;
  const float values[] = {fill.r, fill.g, fill.b, fill.a};
  for (int i = 0; i < channels; ++i) data[i] = std::lround(Clamp01(values[i]) * 255);
  for (std::size_t i = channels; i < data.size(); ++i) data[i] = data[i - channels];
}

TexturePtr Texture::FromPng(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < sizeof pngSignature || bytes.size() > std::numeric_limits<int>::max() ||
      std::memcmp(bytes.data(), pngSignature, sizeof pngSignature) != 0) {
    return nullptr;
  }
  const int length = static_cast<int>(bytes.size());
  Pixels size;
  if (!stbi_info_from_memory(bytes.data(), length, &size.x, &size.y, nullptr) ||
      std::max(size.x, size.y) > largestSide) {
    return nullptr;
  }
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), length, &size.x, &size.y, nullptr, channels),
      stbi_image_free);
  if (!pixels) return nullptr;
  auto texture = std::make_shared<Texture>(size);
  CopyUpsideDown(pixels.get(), texture->data.data(), size);
  return texture;
}

Bytes Texture::ToPng() const {
  Bytes rows(data.size());
  CopyUpsideDown(data.data(), rows.data(), size);
  Bytes png;
  const auto append = [](void* context, void* chunk, int length) {
    auto& out = *static_cast<Bytes*>(context);
    const auto* first = static_cast<const std::uint8_t*>(chunk);
    out.insert(out.end(), first, first + length);
  };
  if (!stbi_write_png_to_func(append, &png, size.x, size.y, channels, rows.data(), 0)) {
    throw std::runtime_error("The picture could not be encoded.");
  }
  return png;
}

Color Texture::At(Pixels point) const {
  point = glm::clamp(point, Pixels(0), size - 1);
  const std::uint8_t* pixel = &data[(std::size_t{1} * point.y * size.x + point.x) * channels];
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

std::span<std::uint8_t> Texture::Edit(const PixelArea& area) {
  const PixelArea inside{glm::max(area.min, 0), glm::min(area.max, size)};
  if (changes.IsEmpty()) {
    changes = inside;
  } else if (!inside.IsEmpty()) {
    changes = {glm::min(changes.min, inside.min), glm::max(changes.max, inside.max)};
  }
  return data;
}

PixelArea Texture::TakeChanges() { return std::exchange(changes, {}); }

TexturePtr LoadTexture(std::string_view name) {
  const auto bytes = Resources::Read(std::string(name) + ".png");
  return bytes ? Texture::FromPng(*bytes) : nullptr;
}

}  // namespace nutmeg::engine

#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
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

/// The size of the picture in `bytes`, when they start as one that is not too large to take.
std::optional<Pixels> SizeOf(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < sizeof pngSignature || bytes.size() > std::numeric_limits<int>::max() ||
      std::memcmp(bytes.data(), pngSignature, sizeof pngSignature) != 0) {
    return std::nullopt;
  }
  Pixels size;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y,
                             nullptr) ||
      std::max(size.x, size.y) > largestSide) {
    return std::nullopt;
  }
  return size;
}

/// Decodes `bytes` into `to`, which holds a picture of `size`. False when they are broken.
bool Decode(std::span<const std::uint8_t> bytes, Pixels size, std::uint8_t* to) {
  Pixels decoded;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &decoded.x, &decoded.y,
                            nullptr, channels),
      stbi_image_free);
  if (!pixels || decoded != size) return false;
  CopyUpsideDown(pixels.get(), to, size);
  return true;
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
  const std::optional<Pixels> size = SizeOf(bytes);
  if (!size) return nullptr;
  auto texture = std::make_shared<Texture>(*size);
  if (!Decode(bytes, *size, texture->data.data())) return nullptr;
  return texture;
}

TexturePtr Texture::Packed(Bytes png) {
  const std::optional<Pixels> size = SizeOf(png);
  if (!size) return nullptr;
  auto texture = std::make_shared<Texture>(Pixels(1));
  texture->size = *size;
  texture->data.clear();
  texture->png = std::move(png);
  return texture;
}

Bytes Texture::ToPng() const {
  const std::span<const std::uint8_t> pixels = Data();
  Bytes rows(pixels.size());
  CopyUpsideDown(pixels.data(), rows.data(), size);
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
  const std::uint8_t* pixel = &Data()[(std::size_t{1} * point.y * size.x + point.x) * channels];
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

std::span<const std::uint8_t> Texture::Data() const {
  const std::lock_guard held(lock);
  Unpack();
  return data;
}

void Texture::Unpack() const {
  if (!data.empty() || png.empty()) return;
  data.resize(std::size_t{channels} * size.x * size.y);
  if (!Decode(png, size, data.data()))
    Log::Error("A picture could not be decoded: it stays clear.");
}

bool Texture::IsUnpacked() const {
  const std::lock_guard held(lock);
  return !data.empty();
}

void Texture::Unpin() {
  const std::lock_guard held(lock);
  if (!png.empty() && changes.IsEmpty()) Bytes().swap(data);
}

std::span<std::uint8_t> Texture::Edit(const PixelArea& area) {
  {
    const std::lock_guard held(lock);
    Unpack();
    // The pixels now differ from the file's.
    Bytes().swap(png);
  }
  const PixelArea inside{glm::max(area.min, 0), glm::min(area.max, size)};
  if (changes.IsEmpty()) {
    changes = inside;
  } else if (!inside.IsEmpty()) {
    changes = {glm::min(changes.min, inside.min), glm::max(changes.max, inside.max)};
  }
  return data;
}

void Texture::Extend(int height) {
  if (height <= size.y) return;
  {
    const std::lock_guard held(lock);
    Unpack();
    Bytes().swap(png);
  }
  // Rows run from the bottom up, so the new ones come after the old.
  data.resize(std::size_t{channels} * size.x * height);
  size.y = height;
  changes = {Pixels(0), size};
}

PixelArea Texture::TakeChanges() { return std::exchange(changes, {}); }

TexturePtr LoadTexture(std::string_view name) {
  auto bytes = Resources::Read(std::string(name) + ".png");
  return bytes ? Texture::Packed(std::move(*bytes)) : nullptr;
}

}  // namespace nutmeg::engine

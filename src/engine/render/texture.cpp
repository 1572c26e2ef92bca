/*
 * Holds pictures whose pixels may be absent and are made on demand. A packed picture starts with
 * only its file and size; `Data` and `Edit` go through `Unpack`, which decodes the file or runs
 * the refill, and `Unpin` drops the pixels again. `lock` is held while `Unpack` fills `data`, so
 * two threads that read a packed picture first do not both decode it. All blocks come from the
 * `malloc` family, so the decoder's output is adopted as it is and `Extend` can grow it with
 * `realloc`.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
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

void TurnUpsideDown(std::uint8_t* pixels, Pixels size) {
  const std::size_t row = std::size_t{channels} * size.x;
  // An odd height leaves the middle row in place: of 5 rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(pixels + row * y, pixels + row * (y + 1), pixels + row * (size.y - 1 - y));
  }
}

/// The size of the picture in `bytes`, when they start as one that is not too large to take.
std::optional<Pixels> SizeOf(std::span<const std::uint8_t> bytes) {
  // stb_image takes the length as an `int`, so longer input is turned away before the casts here
  // and in `Decode`.
  if (bytes.size() < sizeof pngSignature || bytes.size() > std::numeric_limits<int>::max() ||
      std::memcmp(bytes.data(), pngSignature, sizeof pngSignature) != 0) {
    return std::nullopt;
  }
  Pixels size;
  // The pixels are not decoded here. With both sides at most 8192, they will take no more than
  // 8192 * 8192 * 4 bytes, or 256 MiB.
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y,
                             nullptr) ||
      std::max(size.x, size.y) > largestSide) {
    return std::nullopt;
  }
  return size;
}

/// The pixels of `bytes`, which hold a picture of `size`, from `malloc`. Null when they are broken.
std::uint8_t* Decode(std::span<const std::uint8_t> bytes, Pixels size) {
  Pixels decoded;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &decoded.x,
                                          &decoded.y, nullptr, channels);
  // `ByteCount` goes by `size`, so a smaller block would be read past its end.
  if (pixels && decoded != size) {
    stbi_image_free(pixels);
    return nullptr;
  }
  if (pixels) TurnUpsideDown(pixels, size);
  return pixels;
}

}  // namespace

void Texture::Free::operator()(std::uint8_t* pixels) const { std::free(pixels); }

std::size_t Texture::ByteCount() const { return std::size_t{channels} * size.x * size.y; }

// `size` is declared before `data`, so `ByteCount` can already use it. A side below 1 becomes 1,
// which leaves `At` a pixel to clamp to.
Texture::Texture(Pixels wantedSize, Color fill)
    : size(glm::max(wantedSize, 1)), data(static_cast<std::uint8_t*>(std::calloc(ByteCount(), 1))) {
  if (!data) throw std::bad_alloc();
  if (fill == Color::clear) return;
  const float values[] = {fill.r, fill.g, fill.b, fill.a};
  // Only the first pixel is converted, 0.5 becoming 127.5 and then 128; the next loop spreads it
  // by copying the byte four places back.
  for (int i = 0; i < channels; ++i) data[i] = std::lround(Clamp01(values[i]) * 255);
  for (std::size_t i = channels; i < ByteCount(); ++i) data[i] = data[i - channels];
}

TexturePtr Texture::FromPng(std::span<const std::uint8_t> bytes) {
  const std::optional<Pixels> size = SizeOf(bytes);
  if (!size) return nullptr;
  Memory pixels(Decode(bytes, *size));
  if (!pixels) return nullptr;
  auto texture = std::make_shared<Texture>(Pixels(1));
  texture->size = *size;
  texture->data = std::move(pixels);
  return texture;
}

TexturePtr Texture::Packed(Bytes png) {
  const std::optional<Pixels> size = SizeOf(png);
  if (!size) return nullptr;
  auto texture = std::make_shared<Texture>(Pixels(1));
  texture->size = *size;
  // The one-pixel block must go, since `Unpack` takes a non-null `data` for the whole picture.
  texture->data.reset();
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
  // In a picture 10 wide, the point (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* pixel = &Data()[(std::size_t{1} * point.y * size.x + point.x) * channels];
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

std::span<const std::uint8_t> Texture::Data() const {
  const std::lock_guard held(lock);
  Unpack();
  return {data.get(), ByteCount()};
}

void Texture::Unpack() const {
  if (data || (png.empty() && !refill)) return;
  if (!png.empty()) {
    data.reset(Decode(png, size));
    if (data) return;
    Log::Error("A picture could not be decoded: it stays clear.");
  }
  data.reset(static_cast<std::uint8_t*>(std::calloc(ByteCount(), 1)));
  if (!data) throw std::bad_alloc();
  // The painter runs with `lock` held, so it must write through this span and not call `Data` or
  // `Edit` on the same texture.
  if (refill) refill({data.get(), ByteCount()});
}

bool Texture::IsUnpacked() const {
  const std::lock_guard held(lock);
  return data != nullptr;
}

bool Texture::UnpacksWhenDrawn() const {
  const std::lock_guard held(lock);
  return !png.empty() && !data && !givenUp;
}

void Texture::UnpackAhead() const {
  const std::lock_guard held(lock);
  if (!givenUp) Unpack();
}

void Texture::Unpin() {
  const std::lock_guard held(lock);
  // Pixels with neither a file nor a refill could not be made again, and pending changes have not
  // reached the renderer yet, so both kinds stay.
  if ((!png.empty() || refill) && changes.IsEmpty()) {
    data.reset();
    givenUp = true;
  }
}

void Texture::SetRefill(Refill painter) {
  const std::lock_guard held(lock);
  refill = std::move(painter);
}

std::span<std::uint8_t> Texture::Edit(const PixelArea& area) {
  {
    const std::lock_guard held(lock);
    Unpack();
    // The pixels now differ from the file's.
    Bytes().swap(png);
  }
  const PixelArea inside{glm::max(area.min, 0), glm::min(area.max, size)};
  ++edits;
  // An empty area is replaced, not merged: its corner at (0, 0) would stretch the result to the
  // origin.
  if (changes.IsEmpty()) {
    changes = inside;
  } else if (!inside.IsEmpty()) {
    // One rectangle covers both edits: (0, 0)..(4, 4) and (10, 10)..(12, 12) become (0, 0)..(12,
    // 12).
    changes = {glm::min(changes.min, inside.min), glm::max(changes.max, inside.max)};
  }
  return {data.get(), ByteCount()};
}

void Texture::Extend(int height) {
  if (height <= size.y) return;
  {
    const std::lock_guard held(lock);
    Unpack();
    Bytes().swap(png);
  }
  // Rows run from the bottom up, so the new ones come after the old; a large block grows in place.
  const std::size_t before = ByteCount();
  // `before` still counts the old height. At 256 pixels wide, going from 100 to 150 rows clears
  // the bytes from 102400 up to 153600.
  const std::size_t after = std::size_t{channels} * size.x * height;
  auto* grown = static_cast<std::uint8_t*>(std::realloc(data.get(), after));
  if (!grown) throw std::bad_alloc();
  // `realloc` has already dealt with the old block, so `data` lets go of it without freeing it.
  // Had it failed, `data` would still own that block.
  static_cast<void>(data.release());
  data.reset(grown);
  std::memset(grown + before, 0, after - before);
  size.y = height;
  changes = {Pixels(0), size};
  ++edits;
}

PixelArea Texture::TakeChanges() { return std::exchange(changes, {}); }

TexturePtr LoadTexture(std::string_view name) {
  auto bytes = Resources::Read(std::string(name) + ".png");
  return bytes ? Texture::Packed(std::move(*bytes)) : nullptr;
}

}  // namespace nutmeg::engine

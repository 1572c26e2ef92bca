#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace nutmeg::engine {

/// A picture in memory: four bytes a pixel (red, green, blue, opacity; not premultiplied), rows
/// from the bottom up. The renderer keeps a copy for as long as the texture lives.
class Texture {
 public:
  explicit Texture(Pixels size, Color fill = Color::clear);

  /// Null when the bytes are not a picture. Safe on any thread, like `ToPng`.
  static std::shared_ptr<Texture> FromPng(std::span<const std::uint8_t> bytes);
  Bytes ToPng() const;

  Pixels Size() const { return size; }
  Color At(Pixels point) const;
  std::span<const std::uint8_t> Data() const { return data; }
  /// The pixels, for changing; the renderer takes the change up when it next draws them.
  std::span<std::uint8_t> Edit();

  /// Whether it tiles beyond its edges.
  bool repeats = false;

 private:
  Pixels size;
  Bytes data;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A built-in picture, by its name without ".png"; null when there is none.
TexturePtr LoadTexture(std::string_view name);

}  // namespace nutmeg::engine

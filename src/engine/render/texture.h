#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace nutmeg::engine {

/// A rectangle of whole pixels, from `min` up to, but not including, `max`.
struct PixelArea {
  Pixels min{0};
  Pixels max{0};

  Pixels Size() const { return max - min; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
};

/// A picture in memory: four bytes a pixel (red, green, blue, opacity; not premultiplied), rows
/// from the bottom up. The renderer keeps a copy for as long as the texture lives.
///
/// A picture made `Packed` keeps only its file until its pixels are first read, and can give them
/// up again once the renderer holds its copy: a 960 x 1708 picture is 6.6 MB unpacked and some
/// 200 kB packed. Editing it makes it an ordinary one. A texture with a `Refill` gives up its
/// pixels the same way, and has them painted anew.
class Texture {
 public:
  explicit Texture(Pixels size, Color fill = Color::clear);

  /// Null when the bytes are not a picture. Safe on any thread, like `ToPng`.
  static std::shared_ptr<Texture> FromPng(std::span<const std::uint8_t> bytes);
  /// Reads only the size now. Null when the bytes do not start as a picture; when the rest turns
  /// out to be broken, the pixels are clear.
  static std::shared_ptr<Texture> Packed(Bytes png);
  Bytes ToPng() const;

  Pixels Size() const { return size; }
  Color At(Pixels point) const;
  std::span<const std::uint8_t> Data() const;
  /// The pixels, for changing; the renderer takes the change up when it next draws them.
  std::span<std::uint8_t> Edit() { return Edit({Pixels(0), size}); }
  /// All the pixels again, for changing only those in `area`: the renderer then takes up no more.
  std::span<std::uint8_t> Edit(const PixelArea& area);
  /// Adds clear rows at the top, up to `height`, and keeps every pixel where it was. The renderer
  /// takes the whole picture up again.
  void Extend(int height);
  /// For the renderer: the area that holds all the edits since the last call.
  PixelArea TakeChanges();
  /// Whether it was edited since the renderer last took the changes up.
  bool HasChanges() const { return !changes.IsEmpty(); }
  /// How often it has been edited or extended: pictures drawn from it are out of date once this
  /// has moved on.
  int Edits() const { return edits; }
  /// Paints all the pixels, from clear, when they are read after `Unpin`. Whoever edits the texture
  /// must have it paint the same.
  using Refill = std::function<void(std::span<std::uint8_t> pixels)>;
  void SetRefill(Refill painter);
  /// The file of a packed picture; empty for any other.
  std::span<const std::uint8_t> PackedFile() const { return png; }
  /// Whether the pixels are unpacked now.
  bool IsUnpacked() const;
  /// Whether the frame that first draws it will unpack it: it is packed, its pixels are not
  /// unpacked, and the renderer has not taken it up yet.
  bool UnpacksWhenDrawn() const;
  /// Unpacks it now, on any thread, if the frame that first draws it still would.
  void UnpackAhead() const;
  /// For the renderer, once it holds a copy: a packed picture drops its pixels until they are read
  /// again.
  void Unpin();

  // Both are read when it is first drawn.

  /// Whether it tiles beyond its edges.
  bool repeats = false;
  /// How often it is halved for drawing small. Pictures that share it must lie 2 to the power of
  /// this many pixels apart. A texture that repeats is halved all the way.
  int halvings = 3;

 private:
  /// Frees pixels from `malloc`, which is where the decoder puts them, so that they need no copy.
  struct Free {
    void operator()(std::uint8_t* pixels) const;
  };
  using Memory = std::unique_ptr<std::uint8_t[], Free>;

  /// Fills `data` from `png` when it is empty. With `lock` held.
  void Unpack() const;
  std::size_t ByteCount() const;

  Pixels size;
  /// Empty unless it is packed.
  Bytes png;
  Refill refill;
  /// Null while it is packed and not read.
  mutable Memory data;
  /// Whether the renderer has taken it up and it gave up its pixels.
  bool givenUp = false;
  PixelArea changes;
  int edits = 0;
  /// Reading a packed picture fills `data`, on whichever thread reads it first.
  mutable std::mutex lock;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A built-in picture, by its path below the assets folder without ".png"; null when there is none.
/// Each call reads it anew, packed.
TexturePtr LoadTexture(std::string_view name);

}  // namespace nutmeg::engine

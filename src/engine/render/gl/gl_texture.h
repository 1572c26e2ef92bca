#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/batch/cover.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace nutmeg::engine {

/// The device's copy of a texture: premultiplied, and with its halvings.
class GlTexture {
 public:
  explicit GlTexture(Texture& source);

  /// Binds it, and takes up what has changed in `source`.
  void Bind(Texture& source);

  /// What the picture does where it is sampled between those texture coordinates, at any halving,
  /// as of the last `Bind`. A texture that repeats is always `Mixed`.
  Coverage CoverageOf(const Rect& uv) const;

 private:
  /// Storage for the whole of `source`, filled from it.
  void Make(Texture& source);
  void Upload(const Texture& source, const PixelArea& area);
  /// Notes the blocks of `area`, whose rows start at those of a block, from these premultiplied
  /// rows.
  void NoteCoverage(std::span<const std::uint8_t> rows, const PixelArea& area);

  GlObject texture{GlObject::Kind::Texture};
  Pixels size;
  int halvings;
  bool repeats = false;
  /// For each square of pixels as wide as one of the smallest halving, in rows from the bottom:
  /// whether all of them are opaque, or all clear.
  std::vector<Coverage> blocks;
  Pixels blockCount{0};
};

}  // namespace nutmeg::engine

#include "engine/render/sprite_atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cstring>
#include <span>

namespace nutmeg::engine {
namespace {

constexpr int side = 2048;
/// It starts this many rows high and grows by as many at a time, up to `side`, as pictures fill it
/// from the bottom up: a 2048 x 2048 atlas is 16.8 MB.
constexpr int rowsAtATime = 256;
constexpr int halvings = 3;
/// One pixel of the smallest copy. Pictures lie on a grid of these, with a margin of one all round,
/// so that they never blend with their neighbours.
constexpr int block = 1 << halvings;
constexpr int blocksAcross = side / block;

/// Copies `picture` into `cell` of the atlas's `pixels` inside the margin, and draws its edges out
/// over the rest.
void Paste(const Texture& picture, std::span<std::uint8_t> atlas, const PixelArea& cell) {
  constexpr std::size_t pixel = 4;
  const Pixels size = picture.Size();
  const std::span<const std::uint8_t> source = picture.Data();
  std::uint8_t* pixels = atlas.data();
  for (int y = 0; y < cell.Size().y; ++y) {
    const std::uint8_t* from = &source[pixel * size.x * std::clamp(y - block, 0, size.y - 1)];
    std::uint8_t* to = pixels + pixel * ((cell.min.y + y) * side + cell.min.x);
    for (int x = 0; x < block; ++x) std::memcpy(to + pixel * x, from, pixel);
    std::memcpy(to + pixel * block, from, pixel * size.x);
    for (int x = block + size.x; x < cell.Size().x; ++x) {
      std::memcpy(to + pixel * x, from + pixel * (size.x - 1), pixel);
    }
  }
}

/// What the atlas keeps of `picture`: the file of a packed one, or else the pixels.
TexturePtr Kept(const Texture& picture) {
  if (!picture.PackedFile().empty()) {
    return Texture::Packed(Bytes(picture.PackedFile().begin(), picture.PackedFile().end()));
  }
  auto copy = std::make_shared<Texture>(picture.Size());
  std::ranges::copy(picture.Data(), copy->Edit().begin());
  copy->TakeChanges();
  return copy;
}

}  // namespace

struct SpriteAtlas::Packer {
  stbrp_context context;
  stbrp_node nodes[blocksAcross];
};

SpriteAtlas::SpriteAtlas()
    : texture(std::make_shared<Texture>(Pixels(side, rowsAtATime))),
      packer(std::make_unique<Packer>()) {
  texture->halvings = halvings;
  texture->SetRefill([placed = placed](std::span<std::uint8_t> pixels) {
    for (const Placed& each : *placed) {
      Paste(*each.picture, pixels, each.cell);
      each.picture->Unpin();
    }
  });
  stbrp_init_target(&packer->context, blocksAcross, blocksAcross, packer->nodes, blocksAcross);
}

SpriteAtlas::~SpriteAtlas() = default;

SpritePtr SpriteAtlas::Add(const Texture& picture) {
  const Pixels blocks = (picture.Size() + block - 1) / block + 2;
  stbrp_rect place{.w = blocks.x, .h = blocks.y};
  if (!stbrp_pack_rects(&packer->context, &place, 1)) return nullptr;
  const Pixels corner = Pixels(place.x, place.y) * block;
  const int top = corner.y + blocks.y * block;
  texture->Extend((top + rowsAtATime - 1) / rowsAtATime * rowsAtATime);
  const PixelArea cell{corner, corner + blocks * block};
  Paste(picture, texture->Edit(cell), cell);
  placed->push_back({Kept(picture), cell});
  return std::make_shared<Sprite>(
      Sprite{.texture = texture, .rect = {Vec2(corner + block), Vec2(picture.Size())}});
}

}  // namespace nutmeg::engine

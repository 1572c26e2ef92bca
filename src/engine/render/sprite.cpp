/*
 * Makes sprites from textures and from built-in pictures. `LoadSprite` asks the app's one library,
 * which keeps a sprite for each name and border. Only the first sprite of a name reads the
 * picture, into an atlas or, if it is large, a texture of its own.
 */
#include "engine/render/sprite.h"

#include <list>
#include <map>
#include <vector>

#include "engine/app/app.h"
#include "engine/render/sprite_atlas.h"

namespace nutmeg::engine {
namespace {

/// The built-in pictures that have been asked for.
class SpriteLibrary final : public System {
 public:
  SpritePtr Load(std::string_view name, Edges border) {
    auto& variants = sprites[std::string(name)];
    for (const SpritePtr& variant : variants) {
      if (variant->border == border) return variant;
    }
    // A new border copies the first variant, and so shares its texture and rectangle.
    const SpritePtr picture = variants.empty() ? Read(name) : variants.front();
    if (!picture) return nullptr;
    auto sprite = std::make_shared<Sprite>(*picture);
    sprite->name = name;
    sprite->border = border;
    return variants.emplace_back(std::move(sprite));
  }

 private:
  SpritePtr Read(std::string_view name) {
    const TexturePtr picture = LoadTexture(name);
    if (!picture) return nullptr;
    // The longer side decides: 600 x 20 stays alone.
    if (std::max(picture->Size().x, picture->Size().y) > SpriteAtlas::largestPicture) {
      return MakeSprite(picture);
    }
    for (SpriteAtlas& atlas : atlases) {
      if (SpritePtr sprite = atlas.Add(*picture)) return sprite;
    }
    return atlases.emplace_back().Add(*picture);
  }

  /// By name, one for each border.
  std::map<std::string, std::vector<SpritePtr>> sprites;
  // An atlas can be neither copied nor moved, which a growing vector would require; a list leaves
  // its elements in place.
  std::list<SpriteAtlas> atlases;
};

}  // namespace

Rect Sprite::Uv() const {
  // Without a texture, `rect` is passed on unscaled.
  const Vec2 whole = texture ? Vec2(texture->Size()) : Vec2(1);
  return {rect.position / whole, rect.size / whole};
}

SpritePtr MakeSprite(TexturePtr texture, Vec2 pivot, float pixelsPerUnit) {
  if (!texture) return nullptr;
  // The size has to be read before the texture is moved away.
  const Rect whole{Vec2(0), Vec2(texture->Size())};
  return std::make_shared<Sprite>(Sprite{.texture = std::move(texture),
                                         .rect = whole,
                                         .pivot = pivot,
                                         .pixelsPerUnit = pixelsPerUnit});
}

SpritePtr LoadSprite(std::string_view name, Edges border) {
  return App::Current().Get<SpriteLibrary>().Load(name, border);
}

}  // namespace nutmeg::engine

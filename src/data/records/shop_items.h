#pragma once

#include "data/records/item_data.h"
#include "engine/scene/template.h"

namespace nutmeg::data {

/// What balls, characters and themes have in common. They are saved only as `ItemSave` records.
struct ShopItemData : ItemData {
  /// The resource name of the item's picture, for `LoadSprite`.
  std::string main;
  /// Says which template the scene is to put into `gameObject`.
  std::string gameObjectName;
  Template gameObject;

  static void Fields(auto& self, auto&& field) {
    ItemData::Fields(self, field);
    field("main", self.main);
    field("gameObject", self.gameObjectName);
  }
};

struct BallData : ShopItemData {
  static constexpr std::string_view recordName = "BallData";
};

struct CharacterData : ShopItemData {
  static constexpr std::string_view recordName = "CharacterData";

  /// The resource name of the picture behind the character.
  std::string background;

  static void Fields(auto& self, auto&& field) {
    ShopItemData::Fields(self, field);
    field("background", self.background);
  }
};

struct ThemeData : ShopItemData {
  static constexpr std::string_view recordName = "ThemeData";
};

using BallPtr = std::shared_ptr<BallData>;
using CharacterPtr = std::shared_ptr<CharacterData>;
using ThemePtr = std::shared_ptr<ThemeData>;

}  // namespace nutmeg::data

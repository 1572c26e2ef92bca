#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/base.h"

// A record names its fields once, in `Fields`; the save file and the JSON files are read and
// written from that list. Its names, order and types are part of those formats.
namespace nutmeg::data {

enum class UnlockType : int {
  None = 0,
  Coin = 1,  ///< Bought with coins, which the player sees as diamonds.
  Ads = 2,   ///< By watching rewarded videos.
  Star = 3,  ///< When the star total reaches the price.
  Notice = 99,
  Local = 999,  ///< A slot for one of the player's own songs.
  All = 9999,
};

/// The enumerator's name; the number, for a value that has none.
std::string ToString(UnlockType type);

enum class ItemType : int { Character = 0, Ball = 1 };

/// What is saved of a catalogue item, and the base of every item.
struct ItemSave {
  static constexpr std::string_view recordName = "ItemSave";
  /// The price of an item that is not offered yet.
  static constexpr int comingSoon = -1;

  std::string name;
  /// Matches saved progress to the item. Unique within a catalogue.
  std::string id;
  /// The thumbnail is the resource "tracks/" + this; empty for none.
  std::string idThumb;
  int index = 0;
  std::string description;
  UnlockType unlockType = UnlockType::Star;
  /// In coins, videos or stars, by `unlockType`.
  int unlockPrice = 1;
  bool isUnlocked = false;
  bool isSelected = false;
  /// Times used. An unlocked item counts as new while this is 0.
  int count = 0;
  int countHit = 0;
  /// What has been paid toward the price already.
  int unlockPay = 0;

  static void Fields(auto& self, auto&& field) {
    field("name", self.name);
    field("id", self.id);
    field("idThumb", self.idThumb);
    field("index", self.index);
    field("description", self.description);
    field("unlockType", self.unlockType);
    field("unlockPrice", self.unlockPrice);
    field("isUnlocked", self.isUnlocked);
    field("isSelected", self.isSelected);
    field("count", self.count);
    field("countHit", self.countHit);
    field("unlockPay", self.unlockPay);
  }
};

/// A catalogue item in the running game.
struct ItemData : ItemSave {
  static constexpr std::string_view recordName = "ItemData";

  ItemData() = default;
  ItemData(int index, std::string id, std::string name, std::string description, bool isSelected,
           bool isUnlocked, bool isSuggestion, int unlockPrice, UnlockType unlockType);
  ItemData(const ItemData&) = default;
  ItemData& operator=(const ItemData&) = default;
  virtual ~ItemData() = default;

  /// Whether the player can meet the price now; see `ItemExtend::IsCanUnlock`.
  bool IsCanUnlock() const;

  bool isSuggestion = false;
  ItemType type = ItemType::Character;

  static void Fields(auto& self, auto&& field) {
    ItemSave::Fields(self, field);
    field("isSuggestion", self.isSuggestion);
    field("type", self.type);
  }
};

using ItemPtr = std::shared_ptr<ItemData>;

}  // namespace nutmeg::data

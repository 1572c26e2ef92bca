#pragma once

#include "data/records/item_data.h"
#include "engine/base/color.h"

namespace nutmeg::data {

/// The colours in which a row shows an item's price and picture.
struct ItemUnlockTypeColor {
  Color coinColor = Color::clear;
  Color iapColor = Color::clear;
  Color starColor = Color::clear;
  Color videoColor = Color::clear;
  Color notEnoughtColor{0, 0, 0, 0.95f};
  Color lockColor{0, 0, 0, 0.95f};
  Color unLockColor = Color::white;
};

/// The unlock rule, and how an item's price reads and looks.
class ItemExtend {
 public:
  /// Whether the player has the coins or the stars; videos can always be watched. It does not ask
  /// whether the item is unlocked already.
  static bool IsCanUnlock(const ItemData& item);

  // Each is 0 before the game data is loaded.
  static int TotalCoin();
  static int TotalDiamond();
  static int UserLevel();
  /// Counted over the stage catalogue, not taken from the profile.
  static int TotalStar();

  /// A new item with only the index, name, marks and price of this one.
  static ItemPtr Covert(const ItemData& item);

  static std::string GetPriceLong(const ItemData& item);
  static std::string GetPrireShort(const ItemData& item);
  static Color GetPriceColor(const ItemData& item, const ItemUnlockTypeColor& colors);
  static Color GetMainImageColor(const ItemData& item, const ItemUnlockTypeColor& colors);
  static Color GetColorByCanUnlock(const ItemData& item, const ItemUnlockTypeColor& colors);
};

}  // namespace nutmeg::data

#pragma once

#include "data/store/data_manager.h"
#include "screens/shops/shop_row.h"

// The rows of the three shops. They differ only in their items, their shop, how much a selected row
// grows, and the pictures they show.

namespace nutmeg::screens {

class PopupBall;
class PopupCharacter;
class PopupTheme;

class BallUI final : public ShopRow<BallUI, data::BallData> {
 public:
  using Shop = PopupBall;
  static constexpr float selectedScale = 1.25f;
  static constexpr float normalScale = 0.85f;

  static std::shared_ptr<data::BallDatas> Catalogue() { return data::DataManager::BallDatas(); }
  void ShowPictures() { ShowMainPicture(); }
};

class CharacterUI final : public ShopRow<CharacterUI, data::CharacterData> {
 public:
  using Shop = PopupCharacter;
  static constexpr float selectedScale = 1.2f;
  static constexpr float normalScale = 0.8f;

  static std::shared_ptr<data::CharacterDatas> Catalogue() {
    return data::DataManager::CharacterDatas();
  }
  /// Only the pictures that the item has, the one behind the character included.
  void ShowPictures();
};

class ThemeUI final : public ShopRow<ThemeUI, data::ThemeData> {
 public:
  using Shop = PopupTheme;
  static constexpr float selectedScale = 1.25f;
  static constexpr float normalScale = 0.85f;

  static std::shared_ptr<data::ThemeDatas> Catalogue() { return data::DataManager::ThemeDatas(); }
  void ShowPictures() { ShowMainPicture(); }
};

}  // namespace nutmeg::screens

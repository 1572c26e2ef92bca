/*
 * Answers what the shop shows for an item: whether it can be had, its price text and its colours.
 * Coin and star prices are compared with the player's totals, which are read from the data store
 * on each call. A missing store counts as a total of zero.
 */
#include "data/catalogue/item_extend.h"

#include "data/store/data_manager.h"
#include "engine/base/text.h"

namespace nutmeg::data {
namespace {

// Widened before subtracting, so extreme saved values cannot overflow. A price of 5 with 2 paid
// leaves 3; overpaying gives a negative number.
long long VideosLeft(const ItemData& item) {
  return static_cast<long long>(item.unlockPrice) - item.unlockPay;
}

}  // namespace

// Ads items need no balance, so they always pass. The unlocked flag is not consulted.
bool ItemExtend::IsCanUnlock(const ItemData& item) {
  switch (item.unlockType) {
    case UnlockType::Coin:
      return TotalCoin() >= item.unlockPrice;
    case UnlockType::Ads:
      return true;
    case UnlockType::Star:
      return TotalStar() >= item.unlockPrice;
    default:
      return false;
  }
}

int ItemExtend::TotalCoin() {
  const auto user = DataManager::UserData();
  return user ? user->TotalCoin() : 0;
}

int ItemExtend::TotalDiamond() {
  const auto user = DataManager::UserData();
  return user ? user->TotalDiamond() : 0;
}

int ItemExtend::UserLevel() {
  const auto user = DataManager::UserData();
  return user ? user->level : 0;
}

int ItemExtend::TotalStar() {
  const auto stages = DataManager::StageDatas();
  return stages ? stages->StarSum() : 0;
}

// The copy is detached, so changing it leaves the catalogue alone. Fields not listed here, such as
// the id and the count, keep their defaults.
ItemPtr ItemExtend::Covert(const ItemData& item) {
  auto copy = std::make_shared<ItemData>();
  copy->index = item.index;
  copy->name = item.name;
  copy->isUnlocked = item.isUnlocked;
  copy->isSelected = item.isSelected;
  copy->unlockPrice = item.unlockPrice;
  copy->unlockPay = item.unlockPay;
  copy->unlockType = item.unlockType;
  return copy;
}

std::string ItemExtend::GetPriceLong(const ItemData& item) {
  if (item.isUnlocked) return "Unlocked";
  // Tested before the type, or the marker would be printed as a price.
  if (item.unlockPrice == ItemSave::comingSoon) return "Coming soon...";
  switch (item.unlockType) {
    case UnlockType::Coin:
      return Fill("{0}  coins", item.unlockPrice);
    case UnlockType::Ads:
      return Fill("Watch {0} video(s) to unlock", VideosLeft(item));
    case UnlockType::Star:
      return Fill("Collect {0} star(s) to unlock", item.unlockPrice);
    case UnlockType::Local:
      return "Add local";
    default:
      return "";
  }
}

// Once no videos are left the text is empty rather than zero or negative. Other types show their
// full price, even when unlocked.
std::string ItemExtend::GetPrireShort(const ItemData& item) {
  if (item.unlockType != UnlockType::Ads) return std::to_string(item.unlockPrice);
  return VideosLeft(item) > 0 ? Fill("{0}►", VideosLeft(item)) : "";
}

Color ItemExtend::GetPriceColor(const ItemData& item, const ItemUnlockTypeColor& colors) {
  switch (item.unlockType) {
    case UnlockType::Coin:
      return IsCanUnlock(item) ? colors.coinColor : colors.notEnoughtColor;
    case UnlockType::Star:
      return IsCanUnlock(item) ? colors.starColor : colors.notEnoughtColor;
    case UnlockType::Ads:
      return colors.videoColor;
    default:
      return colors.lockColor;
  }
}

Color ItemExtend::GetMainImageColor(const ItemData& item, const ItemUnlockTypeColor& colors) {
  return item.isUnlocked ? colors.unLockColor : colors.lockColor;
}

Color ItemExtend::GetColorByCanUnlock(const ItemData& item, const ItemUnlockTypeColor& colors) {
  const bool hasPrice = item.unlockType == UnlockType::Coin || item.unlockType == UnlockType::Star;
  // The conditional applies to the whole "or". An unlocked coin or star item thus keeps the open
  // colour when the total no longer covers its price, while a local item gets the locked colour
  // even when unlocked.
  return IsCanUnlock(item) || (hasPrice && item.isUnlocked) ? colors.unLockColor : colors.lockColor;
}

}  // namespace nutmeg::data

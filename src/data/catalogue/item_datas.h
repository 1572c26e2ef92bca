#pragma once

#include <functional>
#include <vector>

#include "data/records/shop_items.h"
#include "engine/base/class_wide.h"
#include "engine/base/event.h"

namespace nutmeg::data {

/// A catalogue: its items in order, the current choice, and the queries that the screens ask.
/// The built-in asset and the runtime catalogue are two of these that share the same items.
/// `T` is `StageData`, `BallData`, `CharacterData` or `ThemeData`. "None" is a null item.
template <class T>
class ItemDatas {
 public:
  using Item = std::shared_ptr<T>;
  using List = std::vector<Item>;

  /// (current item, unlocked list). One event for each kind of item.
  static inline ClassWide<Event<const Item&, const List&>> OnChanged;

  ItemDatas() = default;
  ItemDatas(const ItemDatas&) = delete;
  ItemDatas& operator=(const ItemDatas&) = delete;
  virtual ~ItemDatas() = default;

  /// The remembered item, else the first that is selected and unlocked, else the very first, which
  /// is then made so. An item without a name counts as none.
  Item Current();
  void SetCurrent(Item item);
  /// Raises `OnChanged` without changing the choice.
  void SetChanged(Item item) const;

  /// The first item with that id.
  Item Find(std::string_view id) const;
  /// Without the items that are coming soon.
  List UnlockedList() const;
  /// Unlocked and never used.
  List NewUnlockedList() const;
  bool HasNewUnlock() const { return !NewUnlockedList().empty(); }
  /// The id of the item used most; empty for an empty catalogue.
  std::string FavoriteId() const;
  List GetNotUnlockedList(UnlockType unlockType) const;
  Item GetNotUnlockedRandom(UnlockType unlockType) const;
  /// The locked items that cost at most `value`.
  List GetNewUnlockList(UnlockType unlockType, int value) const;
  /// The first of those; with `random`, any item of that type that is unlocked already.
  Item GetNewUnlock(UnlockType unlockType, int value, bool random) const;
  /// Any offered item that is not selected; none unless there are two to choose from.
  Item GetRandom(bool isUnlocked) const;
  /// With `useRandom` any one unlocked item, else the current one.
  List GetUnlockedRandom();
  /// The first unlocked item whose index is above `index`.
  Item NextUnlock(int index) const;
  /// Suggests an item that is new, or locked and costs at most `value`; never one twice in a row.
  Item GetCanUnlock(UnlockType unlockType, int value, bool random);

  /// The progress of each item that is unlocked or partly paid.
  std::vector<ItemSave> ItemSaveList() const;
  /// Takes saved progress over, by id. It never locks or deselects an item.
  void ConvertToData(const std::vector<ItemSave>& saveData);
  /// Numbers the items by their positions, and logs repeated ids.
  void UpdateIndex();

  // The makers' tools. Their log lines are their only report.

  void UpdateIdByName();
  void FindId(const std::string& id) const;
  /// Sorts by index; equal ones keep their order.
  void OderByIndex();
  /// Locks every item, and prices it by the cost parameters below.
  void UpdateCost();
  /// Three free items, then one video each.
  void UpdateCostKestrova();
  /// Unlocks all; when all are unlocked already, locks all but the first.
  void UnlockAll();
  /// Removes the player's own songs and clears all progress.
  virtual void ResetData();
  void ClearLog() const {}

  // Each price starts at its base and grows by base times scale from item to item, up to its max.
  int unlockCoinBase = 100;
  float unlockCoinScale = 1;
  int unlockCoinMax = 300;
  int unlockAdsBase = 3;
  float unlockAdsScale = 1;
  int unlockAdsMax = 5;
  int unlockLevelBase = 3;
  float unlockLevelScale = 3;
  int unlockStarBase = 1;
  float unlockStarScale = 0.5f;
  bool useRandom = false;
  List list;

  static void Fields(auto& self, auto&& field) {
    field("unlockCoinBase", self.unlockCoinBase);
    field("unlockCoinScale", self.unlockCoinScale);
    field("unlockCoinMax", self.unlockCoinMax);
    field("unlockAdsBase", self.unlockAdsBase);
    field("unlockAdsScale", self.unlockAdsScale);
    field("unlockAdsMax", self.unlockAdsMax);
    field("unlockLevelBase", self.unlockLevelBase);
    field("unlockLevelScale", self.unlockLevelScale);
    field("unlockStarBase", self.unlockStarBase);
    field("unlockStarScale", self.unlockStarScale);
    field("useRandom", self.useRandom);
    field("list", self.list);
  }

 protected:
  /// The items that are unlocked or partly paid.
  List ItemsWithProgress() const;
  static void TakeProgress(ItemSave& item, const ItemSave& saved);

 private:
  using Test = std::function<bool(const T&)>;

  List Where(const Test& matches) const;
  Item First(const Test& matches) const;
  void LogDuplicates() const;

  Item current;
  Item lastCheck;
};

struct BallDatas final : ItemDatas<BallData> {
  static constexpr std::string_view resourceName = "catalogues/balls";
};

struct CharacterDatas final : ItemDatas<CharacterData> {
  static constexpr std::string_view resourceName = "catalogues/characters";
};

struct ThemeDatas final : ItemDatas<ThemeData> {
  static constexpr std::string_view resourceName = "catalogues/themes";
};

}  // namespace nutmeg::data

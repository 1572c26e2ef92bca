/*
 * Implements the catalogue once for all four kinds of item: the current choice, the queries, saved
 * progress and the pricing tools. Nearly all queries are a condition handed to a linear scan in
 * list order, so the order of the list decides which item comes first. Lists hold shared pointers,
 * so a change made through a query's result changes the catalogue's own item. The choice is
 * remembered apart from the selection marks on the items, and saving prefers the remembered one.
 */
#include "data/catalogue/item_datas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "data/records/counting.h"
#include "data/records/stage_data.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/stable_sort.h"
#include "engine/base/text.h"

namespace nutmeg::data {
namespace {

constexpr std::size_t freeKestrovaItems = 3;

// The empty case is settled before the draw, because there is no valid index to draw from.
template <class Item>
Item AnyOf(const std::vector<Item>& items) {
  return items.empty() ? nullptr : items[Random::Range(0, static_cast<int>(items.size()))];
}

template <class Item>
Item FirstOf(const std::vector<Item>& items) {
  return items.empty() ? nullptr : items.front();
}

bool IsNamed(const ItemPtr& item) { return item && !item->name.empty(); }
// A negative price marks an item that is shown as coming soon.
bool IsOffered(const ItemSave& item) { return item.unlockPrice >= 0; }
bool IsNew(const ItemSave& item) { return item.isUnlocked && item.count == 0; }
bool IsAffordable(const ItemSave& item, int value) {
  return !item.isUnlocked && item.unlockPrice <= value;
}

// The price of an item that has `earlierItems` of its type before it. With base 100, scale 1 and
// max 300 the prices run 100, 200, 300, 300. The cap is applied while the value is still a float,
// so a huge price is cut before the conversion to int. A base above the max wins over it.
int GrowingPrice(int base, float scale, int max, int earlierItems) {
  const auto first = static_cast<float>(base);
  const float price = std::floor(first + scale * (static_cast<float>(earlierItems) * first));
  return std::max(base, static_cast<int>(std::min(price, static_cast<float>(max))));
}

std::string PriceLine(const ItemSave& item) {
  return fmt::format("{} {} {} {}", item.index, ToString(item.unlockType), item.unlockPrice,
                     item.id);
}

}  // namespace

// The current item

template <class T>
auto ItemDatas<T>::Current() -> Item {
  // The marks are searched only while no named item is remembered, so marks changed later do not
  // move the choice.
  if (!IsNamed(current)) {
    current = First([](const T& item) { return item.isSelected && item.isUnlocked; });
  }
  // The last resort changes the item itself, but raises no event. With an empty list the result
  // may be null.
  if (!IsNamed(current) && !list.empty()) {
    current = list.front();
    current->isUnlocked = true;
    current->isSelected = true;
  }
  return current;
}

// Null and the item already chosen are ignored without an event. Only the remembered item loses
// its mark, and the new one is not unlocked here.
template <class T>
void ItemDatas<T>::SetCurrent(Item item) {
  if (!item || item == current) return;
  if (current) current->isSelected = false;
  current = item;
  current->isSelected = true;
  SetChanged(item);
}

template <class T>
void ItemDatas<T>::SetChanged(Item item) const {
  OnChanged(item, UnlockedList());
}

// Queries

template <class T>
auto ItemDatas<T>::Where(const Test& matches) const -> List {
  List found;
  for (const Item& item : list) {
    if (matches(*item)) found.push_back(item);
  }
  return found;
}

template <class T>
auto ItemDatas<T>::First(const Test& matches) const -> Item {
  for (const Item& item : list) {
    if (matches(*item)) return item;
  }
  return nullptr;
}

template <class T>
auto ItemDatas<T>::Find(std::string_view id) const -> Item {
  return First([&](const T& item) { return item.id == id; });
}

template <class T>
auto ItemDatas<T>::UnlockedList() const -> List {
  return Where([](const T& item) { return item.isUnlocked && IsOffered(item); });
}

template <class T>
auto ItemDatas<T>::NewUnlockedList() const -> List {
  return Where(IsNew);
}

// On a tie the earliest item wins, so a catalogue in which nothing was used yet gives its first
// item's id.
template <class T>
std::string ItemDatas<T>::FavoriteId() const {
  const auto usedLess = [](const Item& a, const Item& b) { return a->count < b->count; };
  return list.empty() ? "" : (*std::max_element(list.begin(), list.end(), usedLess))->id;
}

template <class T>
auto ItemDatas<T>::GetNotUnlockedList(UnlockType unlockType) const -> List {
  return Where([=](const T& item) { return item.unlockType == unlockType && !item.isUnlocked; });
}

template <class T>
auto ItemDatas<T>::GetNotUnlockedRandom(UnlockType unlockType) const -> Item {
  return AnyOf(GetNotUnlockedList(unlockType));
}

template <class T>
auto ItemDatas<T>::GetNewUnlockList(UnlockType unlockType, int value) const -> List {
  return Where(
      [=](const T& item) { return item.unlockType == unlockType && IsAffordable(item, value); });
}

// With `random` the value plays no part, since the draw is among items already unlocked.
template <class T>
auto ItemDatas<T>::GetNewUnlock(UnlockType unlockType, int value, bool random) const -> Item {
  if (!random) return FirstOf(GetNewUnlockList(unlockType, value));
  return AnyOf(
      Where([=](const T& item) { return item.unlockType == unlockType && item.isUnlocked; }));
}

template <class T>
auto ItemDatas<T>::GetRandom(bool isUnlocked) const -> Item {
  const List candidates = Where([=](const T& item) {
    return item.isUnlocked == isUnlocked && !item.isSelected && IsOffered(item);
  });
  return candidates.size() < 2 ? nullptr : AnyOf(candidates);
}

// The result holds one item or none. It is not const because asking for the current item may
// select and unlock one.
template <class T>
auto ItemDatas<T>::GetUnlockedRandom() -> List {
  const Item item = useRandom ? AnyOf(Where(&T::isUnlocked)) : Current();
  return item ? List{item} : List{};
}

// Takes the first match in list order, which is the nearest higher index only while the list is
// sorted by index.
template <class T>
auto ItemDatas<T>::NextUnlock(int index) const -> Item {
  return First([=](const T& item) { return item.isUnlocked && item.index > index; });
}

// With a value of 250, a locked item priced 200 qualifies and one priced 300 does not; an unlocked
// item qualifies while its count is 0. If the last suggestion is the only candidate the result is
// null and it stays remembered, so null comes back until another item qualifies.
template <class T>
auto ItemDatas<T>::GetCanUnlock(UnlockType unlockType, int value, bool random) -> Item {
  const List candidates = Where([&](const T& item) {
    return item.unlockType == unlockType && (IsNew(item) || IsAffordable(item, value)) &&
           !(lastCheck && lastCheck->id == item.id);
  });
  const Item chosen = random ? AnyOf(candidates) : FirstOf(candidates);
  if (chosen) lastCheck = chosen;
  return chosen;
}

// Saved progress

template <class T>
auto ItemDatas<T>::ItemsWithProgress() const -> List {
  return Where([](const T& item) { return item.isUnlocked || item.unlockPay > 0; });
}

template <class T>
std::vector<ItemSave> ItemDatas<T>::ItemSaveList() const {
  // A shop's refresh may have cleared every mark, and a preview may have marked another item: the
  // saved mark is the current item's, so that the choice comes back as it was.
  const Item chosen = IsNamed(current) ? current : Item();
  // Without a remembered choice, the marks on the items are saved as they stand.
  std::vector<ItemSave> records;
  for (const Item& item : ItemsWithProgress()) {
    records.push_back({.id = item->id,
                       .isUnlocked = item->isUnlocked,
                       .isSelected = chosen ? item == chosen : item->isSelected,
                       .count = item->count,
                       .unlockPay = item->unlockPay});
  }
  return records;
}

// The counters are overwritten but the flags are only ever raised, so an item that the catalogue
// gives unlocked stays so when the save says locked. The counters are mended last, once they hold
// the saved values.
template <class T>
void ItemDatas<T>::TakeProgress(ItemSave& item, const ItemSave& saved) {
  item.count = saved.count;
  item.unlockPay = saved.unlockPay;
  item.isUnlocked |= saved.isUnlocked;
  item.isSelected |= saved.isSelected;
  MendCounters(item.count, item.unlockPay);
}

// Saved ids that the catalogue lacks are passed over. The remembered choice is not touched, so a
// saved mark can decide it only if no named item is remembered yet.
template <class T>
void ItemDatas<T>::ConvertToData(const std::vector<ItemSave>& saveData) {
  for (const ItemSave& saved : saveData) {
    if (const Item item = Find(saved.id)) TakeProgress(*item, saved);
  }
}

template <class T>
void ItemDatas<T>::UpdateIndex() {
  int position = 0;
  for (const Item& item : list) item->index = position++;
  LogDuplicates();
}

template <class T>
void ItemDatas<T>::LogDuplicates() const {
  // The keys are views into the items' own ids, which must not change while this map is in use.
  // Every holder of a repeated id is logged, so a pair gives two lines.
  std::unordered_map<std::string_view, int> uses;
  for (const Item& item : list) ++uses[item->id];
  for (const Item& item : list) {
    if (uses[item->id] > 1) Log::Error(fmt::format("{} {} is Duplicated", item->index, item->id));
  }
}

// The makers' tools

template <class T>
void ItemDatas<T>::UpdateIdByName() {
  // "Rock'n Roll" becomes "Rockn_Roll". Different names can end up as the same id, hence the check
  // that follows.
  for (const Item& item : list) item->id = Replace(Replace(item->name, "'", ""), " ", "_");
  LogDuplicates();
  Log::Info("Update Id By Name");
}

template <class T>
void ItemDatas<T>::FindId(const std::string& id) const {
  Log::Info(id + (Find(id) ? " is EXIT!" : " is NOT FOUND!"));
}

template <class T>
void ItemDatas<T>::OderByIndex() {
  StableSortBy(list, &T::index);
  LogDuplicates();
}

template <class T>
void ItemDatas<T>::UpdateCost() {
  Log::Info(fmt::format("UPDATE COST {}", T::recordName));
  int adsItems = 0;
  int coinItems = 0;
  int positionSum = 0;
  int position = 0;
  for (const Item& item : list) {
    item->isUnlocked = false;
    if (item->unlockType == UnlockType::Ads) {
      // Ads and coin items each have their own counter, so items of other types in between do not
      // raise the price.
      item->unlockPrice = GrowingPrice(unlockAdsBase, unlockAdsScale, unlockAdsMax, adsItems++);
    } else if (item->unlockType == UnlockType::Coin) {
      item->unlockPrice = GrowingPrice(unlockCoinBase, unlockCoinScale, unlockCoinMax, coinItems++);
    } else {
      // The sum takes in the positions of the items priced here, while the position counts items
      // of every type. With base 1, scale 0.5 and only such items, the prices run 0, 1, 3, 6: at
      // position 3 the sum is 6, half of it is 3, plus 3.
      positionSum += position;
      const float growth = std::floor(unlockStarScale * static_cast<float>(positionSum));
      item->unlockPrice = (static_cast<int>(growth) + position) * unlockStarBase;
    }
    Log::Info(PriceLine(*item));
    ++position;
  }
}

// Replaces type and price whatever they were, but leaves the unlocked flags as they are.
template <class T>
void ItemDatas<T>::UpdateCostKestrova() {
  for (std::size_t position = 0; position < list.size(); ++position) {
    T& item = *list[position];
    const bool isFree = position < freeKestrovaItems;
    item.unlockType = isFree ? UnlockType::Star : UnlockType::Ads;
    item.unlockPrice = isFree ? 0 : 1;
    Log::Info(fmt::format("{} {}", PriceLine(item), item.count));
  }
}

template <class T>
void ItemDatas<T>::UnlockAll() {
  // Decided before the loop, which overwrites the very flags it reads.
  const bool anyLocked = First([](const T& item) { return !item.isUnlocked; }) != nullptr;
  for (const Item& item : list) item->isUnlocked = anyLocked || item == list.front();
}

// Dropping the player's songs shortens this list only, whereas the cleared progress shows wherever
// the same items are shared. Forgetting the choice makes the next request for the current item
// search afresh.
template <class T>
void ItemDatas<T>::ResetData() {
  list = Where([](const T& item) { return item.unlockType != UnlockType::Local; });
  for (const Item& item : list) {
    item->count = item->countHit = item->unlockPay = 0;
    item->isSelected = item->isUnlocked = item->isSuggestion = false;
  }
  current = nullptr;
}

// The member definitions live in this source file, so each item type needs its line here; another
// type would compile against the header but fail to link.
template class ItemDatas<StageData>;
template class ItemDatas<BallData>;
template class ItemDatas<CharacterData>;
template class ItemDatas<ThemeData>;

}  // namespace nutmeg::data

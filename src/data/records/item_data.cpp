/*
 * Turns unlock types into text, builds an item from loose values, and leaves the decision whether
 * it can be unlocked to ItemExtend.
 */
#include "data/records/item_data.h"

#include "data/catalogue/item_extend.h"

namespace nutmeg::data {

std::string ToString(UnlockType type) {
  switch (type) {
    case UnlockType::None:
      return "None";
    case UnlockType::Coin:
      return "Coin";
    case UnlockType::Ads:
      return "Ads";
    case UnlockType::Star:
      return "Star";
    case UnlockType::Notice:
      return "Notice";
    case UnlockType::Local:
      return "Local";
    case UnlockType::All:
      return "All";
  }
  // Reached by a number without an enumerator, such as 5, which gives the text 5.
  return std::to_string(static_cast<int>(type));
}

// What has no parameter keeps its default: count and unlockPay start at 0, and type is Character.
// The designated initializers have to follow the order in which ItemSave declares its members.
ItemData::ItemData(int index, std::string id, std::string name, std::string description,
                   bool isSelected, bool isUnlocked, bool isSuggestion, int unlockPrice,
                   UnlockType unlockType)
    : ItemSave{.name = std::move(name),
               .id = std::move(id),
               .index = index,
               .description = std::move(description),
               .unlockType = unlockType,
               .unlockPrice = unlockPrice,
               .isUnlocked = isUnlocked,
               .isSelected = isSelected},
      isSuggestion(isSuggestion) {}

bool ItemData::IsCanUnlock() const { return ItemExtend::IsCanUnlock(*this); }

}  // namespace nutmeg::data

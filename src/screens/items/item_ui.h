#pragma once

#include "engine/base/log.h"
#include "screens/items/item_obj.h"

namespace nutmeg::screens {

/// A row without an item.
class ItemUI final : public ItemObj<ItemUI> {
 public:
  void FillData(bool /*showButtons*/) override { Log::Info("FillData"); }
};

}  // namespace nutmeg::screens

#pragma once

#include "screens/shops/shop_popup.h"
#include "screens/shops/shop_rows.h"

namespace nutmeg::screens {

/// The character shop. Its current row stays highlighted through every refresh.
class PopupCharacter final : public ShopPopup<PopupCharacter, CharacterUI> {
 public:
  static constexpr ShopRules rules{.hidesNoticeOnShow = false,
                                   .previewSelects = true,
                                   .previewAfterFill = true,
                                   .tapNeedsCurrentRow = true,
                                   .suggestsOnlyAfterInterval = true};

  void CheckHasNewUnlock() { Sugessstion(nullptr); }
};

}  // namespace nutmeg::screens

/*
 * Sets the theme shop apart by the rules that ShopPopup reads, and adds a way to ask for a
 * suggestion from outside.
 */
#pragma once

#include "screens/shops/shop_popup.h"
#include "screens/shops/shop_rows.h"

namespace nutmeg::screens {

/// The theme shop, for the stadium around the pitch.
class PopupTheme final : public ShopPopup<PopupTheme, ThemeUI> {
 public:
  static constexpr ShopRules rules{.hidesNoticeOnShow = false,
                                   .previewSelects = false,
                                   .previewAfterFill = true,
                                   .tapNeedsCurrentRow = false,
                                   .suggestsOnlyAfterInterval = true};

  // Within the notice interval this does nothing, because of the last rule above.
  void CheckHasNewUnlock() { Sugessstion(nullptr); }
};

}  // namespace nutmeg::screens

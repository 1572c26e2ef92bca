#pragma once

#include "screens/shops/shop_popup.h"
#include "screens/shops/shop_rows.h"

namespace nutmeg::screens {

/// The ball shop. The ball on the pitch follows its preview and its choice.
class PopupBall final : public ShopPopup<PopupBall, BallUI> {
 public:
  static constexpr ShopRules rules{.hidesNoticeOnShow = true,
                                   .previewSelects = false,
                                   .previewAfterFill = false,
                                   .tapNeedsCurrentRow = false,
                                   .suggestsOnlyAfterInterval = false};

  using ShopPopup::Sugessstion;
  void Sugessstion() { Sugessstion(nullptr); }
};

}  // namespace nutmeg::screens

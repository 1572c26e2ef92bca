#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nutmeg::screens {

/// The base of every row that shows a catalogue item; `T` is the row's own class. A row leaves the
/// pieces that it does not need empty, and wires all but the main button itself.
template <class T>
class ItemObj : public Component {
 public:
  Ref<Image> imageMain, imageBackGround;
  /// The row's number.
  Ref<Text> index;
  /// The main tap target.
  Ref<Button> button;
  Ref<Button> buttonPlay;
  Ref<Button> buttonUnlockCoin, buttonUnlockAds, buttonUnlockStar;
  Ref<Text> buttonUnlockCoinPrice, buttonUnlockAdsPrice, buttonUnlockStarPrice;
  /// The mark of a new item. It is hidden when the row is first active, even after a fill.
  Ref<Node> noticeObj;

  /// The main button was tapped.
  Event<T&> OnSelected;

  /// Shows the row's item anew; with `showButtons`, its action buttons too.
  virtual void FillData(bool showButtons) = 0;

 protected:
  void OnCreate() final {
    if (noticeObj) noticeObj->SetActive(false);
    if (button) button->onClick.Add(*this, [this] { OnSelected(static_cast<T&>(*this)); });
  }
};

}  // namespace nutmeg::screens

#pragma once

#include <memory>

#include "data/catalogue/item_extend.h"
#include "engine/anim/animator.h"
#include "screens/items/item_obj.h"

namespace nutmeg::screens {

/// A shop's row: one item with its number, picture, lock, price and new-item badge, and the
/// buttons that buy it with diamonds, unlock it with videos, explain a star price and play with it.
/// The row buys and unlocks by itself, and saves after every purchase and every unlocking video.
///
/// `Row` is the row's own class. It names its `Item`, its `Shop`, its two scales, and
/// `ShowPictures`.
template <class Row, class Item>
class ShopRow : public ItemObj<Row> {
 public:
  /// Plays the highlight on the triggers `Highlighted` and `Normal`.
  Ref<Animator> anim;
  /// Shown while the item is locked.
  Ref<Node> lockObject;
  std::shared_ptr<Item> data;
  data::ItemUnlockTypeColor colorType;

  /// The item's selected mark. Setting it also scales the row and plays its highlight.
  bool IsSelected() const { return data && data->isSelected; }
  void SetIsSelected(bool value);
  bool IsUnlocked() const { return data && data->isUnlocked; }
  void SetIsUnlocked(bool value);
  Color MainColor() const;

  void FillData(bool showButtons) override;
  /// Selects the row and shows the buttons that fit the item, or deselects it and hides them.
  void ShowButton(bool value);
  /// Shows or hides the new-item badge; showing it counts a use of the item.
  void Sugeesstion(bool value);

 protected:
  /// The main picture in the colour of the lock state.
  void ShowMainPicture();

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowPrices();
  /// The new-item badge of an item that can be had now and was never used.
  void ShowNewMark();
  void UnlockByCoin();
  void UnlockByAds();
  void UnlockByStar();
  void Play();
  void OnBeat(float level);

  Row& Self() { return static_cast<Row&>(*this); }
  void MakeCurrent();
};

}  // namespace nutmeg::screens

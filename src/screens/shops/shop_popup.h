#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/app/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "ui/panels/popup_base.h"

namespace nutmeg::screens {

/// How one shop differs from the others.
struct ShopRules {
  /// `Show()` hides the notice once the request is made.
  bool hidesNoticeOnShow;
  /// The preview also selects the current row and shows its buttons.
  bool previewSelects;
  /// Every refresh ends with a preview.
  bool previewAfterFill;
  /// A tapped row is taken up only when a row was current before.
  bool tapNeedsCurrentRow;
  /// The whole suggestion runs at most once in `noticeInterval`, not only the notice.
  bool suggestsOnlyAfterInterval;
};

/// A shop: a popup that lists every item of one catalogue as a row. A tap previews an item, the row
/// buys or unlocks it, and leaving keeps the highlighted item only if it is unlocked. The shop also
/// offers a video for diamonds, suggests an item each time it opens, and raises its notice badge.
/// Opening it hides the main menu, and closing it shows the menu again unless a game is to start.
///
/// `Shop` is the shop's own class, which names its `Row` and its `rules`.
template <class Shop, class Row>
class ShopPopup : public ui::PopupBase<Shop> {
 public:
  using RowType = Row;
  using Item = typename decltype(Row::data)::element_type;
  using ItemPtr = std::shared_ptr<Item>;

  /// Minutes between two notices, or two suggestions where the rules say so.
  static constexpr double noticeInterval = 5 * 60;

  Ref<Button> coinGetWatchAVideoButton;
  /// Shows "+" and the reward.
  Ref<Text> coinGetWatchAVideoStatus;
  std::string coinGetPlacementName = "get_coin";
  int coinGetWatchAVideo = 35;
  /// The row last tapped, suggested or found by a refresh.
  Ref<Row> currentUI;
  std::vector<Ref<Row>> objList;
  /// In memory only: every launch starts over.
  DateTime lastTimeNotice = DateTime::From({.year = 1999});

  /// Opens the shop, suggesting `data` if it is given. Ignored while a screen slides in.
  static void Show(ItemPtr data, Action onStart = {}, Action onCompleted = {}, Action onHide = {});
  void Show();
  /// Closes the shop, and shows the main menu again unless `onCompleted` is given.
  static void Hide(Action onCompleted);
  void Hide() { Hide({}); }

  /// Highlights `data`, or an item worth the player's while, and raises or hides the notice.
  void Sugessstion(ItemPtr data);

  void InitData() override;
  void FillData() override;
  void ResetData() override;
  /// Shows the current row's item on the pitch, without choosing it.
  void UpdatePreview();
  void OnSelected(Row& row);
  void UserData_OnCoinChanged(int changedValue, int current);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ItemPtr FindSuggestion() const;
  void HighlightRow(const ItemPtr& data);
  void RaiseNotice(bool found);
  void KeepChoice();
  /// The back key hides the panel by itself: it leaves the shop as the back button does.
  void OnPanelStatus(ui::UIAnimStatus status);

  bool isLeaving = false;
  void WatchVideoForDiamonds();
};

}  // namespace nutmeg::screens

#pragma once

#include <string>
#include <vector>

#include "data/files/file_status.h"
#include "data/records/stage_data.h"
#include "screens/items/item_obj.h"

namespace nutmeg::screens {

/// One row of the song list. It shows a song with its records, or its price while it is locked, and
/// its buttons unlock, start, preview and favour it. A song without an id is the empty slot for one
/// of the player's own.
class StageUI final : public ItemObj<StageUI> {
 public:
  /// The catalogue's own record.
  data::StagePtr data;

  Ref<Text> nameInfo;
  /// Also tells how a download or an analysis is going.
  Ref<Text> descriptionInfo;
  /// Shown in place of `stageInfoGroup` while the song is locked.
  Ref<Text> statusInfo;
  Ref<Node> stageInfoGroup;
  Ref<Image> starImage;
  /// One for each number of stars.
  std::vector<SpritePtr> starSpites;
  /// The card, on `imageMain`, of an unlocked, an own and a locked song.
  SpritePtr unlockColor, localColor, lockColor;

  // The rest is optional.
  Ref<Text> rankInfo, perfectInfo;
  Ref<Image> thumbImage;
  /// Enabled while the row is selected.
  Ref<Component> thumbAnimation;
  /// Shown while the row is selected, and while its song is locked.
  Ref<Node> selectedMark, lockedMark;
  /// Mirrored on every second row.
  Ref<Node> flipTransform;
  /// What the list pulses in turn while this row is current.
  std::vector<Ref<Node>> onBeatTransform;
  Ref<Toggle> toogleFavorite;
  Ref<Button> buttonPreviewPlay;
  /// Its fill is what is left of the preview's download; 0 when none is under way.
  Ref<Image> buttonPreviewProcess;
  Ref<Button> buttonLocalSong, buttonDelete;
  Ref<Text> buttonLocalSongPrice;
  Ref<Image> imageLocalSong;
  SpritePtr spriteAddLocalSong, spriteVideoLocalSong;
  /// Sets a word of a price in smaller type.
  std::string subFontSize = "<size=16>{0}</size>";

  /// How to unlock the song, as of the last fill.
  std::string costStatus;
  /// All that shows of the row, which the carousel switches off while it is out of sight.
  Ref<Node> content;

  /// Also unlocks a song whose stars are reached, and a slot that is paid for.
  void FillData(bool showButtons) override;

  bool IsSelected() const { return data->isSelected; }
  /// A selected song is the catalogue's current one.
  void SetSelected(bool value);
  void RotateThumb(bool isOn);
  /// Shows the progress, 0..1, of the preview's download.
  void UpdateProcess(float process);

 private:
  void OnFirstFrame() override;
  void OnDisable() override { EndPreview(); }

  void FitToScreen();
  void ShowRecords();
  void ShowNewMark();
  void ShowPrice();
  void ShowButtons();
  /// The button that sells the locked song; null when there is none.
  Button* UnlockButton() const;
  /// In coins, videos or stars; never negative.
  int PriceLeft() const;

  // What the buttons do, in stage_ui_buttons.cpp.
  void WireButtons();
  void BuyWithCoins();
  void BuyWithVideo();
  void OpenOwnSong();
  void WatchVideo(data::UnlockType paysFor);
  static void CountVideo(const data::StagePtr& song);
  static void UnlockAndPlay(const data::StagePtr& song, data::UnlockType paidWith);
  void SetFavorite(bool isOn);
  void Preview();
  void FinishPreview(data::FileStatus status);
  void EndPreview();
};

}  // namespace nutmeg::screens

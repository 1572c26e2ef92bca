#pragma once

#include "data/catalogue/item_datas.h"
#include "data/records/stage_data.h"

namespace nutmeg::data {

/// The catalogue of songs.
class StageDatas final : public ItemDatas<StageData> {
 public:
  static constexpr std::string_view resourceName = "catalogues/stages";

  /// Makes the next unlocked stage current, if there is one, and returns the current stage.
  StagePtr Next();
  /// The best stars of every stage, added up.
  int StarSum() const;

  /// The stages themselves that are unlocked or partly paid.
  List StageSaveList() const { return ItemsWithProgress(); }
  /// Takes saved progress over, by id, and renumbers. A record that the catalogue does not know (an
  /// own or a downloaded song) joins it. Values out of range are brought back into it.
  void ConvertToData(const List& saveData);
  using ItemDatas::ConvertToData;

  void ResetData() override;
  /// Logs each missing song file and odd address, and points the stages at their thumbnails.
  void ValidateData();

 private:
  void InsertAtItsIndex(const StagePtr& stage);
  static void TakeRecords(StageData& stage, const StageData& saved);
};

}  // namespace nutmeg::data

#pragma once

#include "data/catalogue/stage_datas.h"

namespace nutmeg::data {

/// One entry of the remote stage list.
struct StageCloud {
  int index = 1;
  std::string name;
  /// Matches the entry to a stage, and names the stage's cached files.
  std::string id;
  std::string description;
  bool publish = true;
  int unlockPrice = 1;
  MidiType midiType = MidiType::Default;
  UnlockType unlockType = UnlockType::Star;
  std::vector<TrackData> trackDatas;

  static void Fields(auto& self, auto&& field) {
    field("index", self.index);
    field("name", self.name);
    field("id", self.id);
    field("description", self.description);
    field("publish", self.publish);
    field("unlockPrice", self.unlockPrice);
    field("midiType", self.midiType);
    field("unlockType", self.unlockType);
    field("trackDatas", self.trackDatas);
  }
};

/// The remote stage list: a JSON document of stages published after the game was built.
struct CloudStages {
  CloudStages() = default;
  /// The document that describes these stages, made now.
  explicit CloudStages(const std::vector<StagePtr>& stages);

  /// Copies the entry into the stage, whose progress stays, and returns the stage.
  static StagePtr UpdateToStageData(StagePtr stageData, const StageCloud& entry);

  /// Updates the stages that the catalogue knows, adds the new ones that have a track, and sorts by
  /// index. An entry whose id is no plain file name or a song of the player's, or with an address
  /// that is not http or https, is logged and skipped.
  void MergeInto(StageDatas& catalogue) const;

  std::string time_created;
  std::vector<StageCloud> list;

  static void Fields(auto& self, auto&& field) {
    field("time_created", self.time_created);
    field("list", self.list);
  }
};

}  // namespace nutmeg::data

#pragma once

#include "data/profile/user_data.h"
#include "data/records/game_config.h"
#include "data/records/stage_data.h"

namespace nutmeg::data {

/// All that the save file holds.
struct GameData {
  static constexpr std::string_view recordName = "GameData";

  /// Written, but never applied by a first load.
  std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();
  std::shared_ptr<UserData> user = std::make_shared<UserData>();
  // The items that are unlocked or partly paid.
  std::vector<StagePtr> stages;
  std::vector<ItemSave> characters;
  std::vector<ItemSave> balls;
  std::vector<ItemSave> themes;

  static void Fields(auto& self, auto&& field) {
    field("config", self.config);
    field("user", self.user);
    field("stages", self.stages);
    field("characters", self.characters);
    field("balls", self.balls);
    field("themes", self.themes);
  }
};

using GameDataPtr = std::shared_ptr<GameData>;

}  // namespace nutmeg::data

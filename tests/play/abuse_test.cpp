// What a careless or hostile player does to the menu: an absurd save, and taps that land while a
// panel is still on its way.

#include <type_traits>

#include "data/profile/user_data.h"
#include "data/records/game_data.h"
#include "data/serial/record_binary.h"
#include "driver/song_chooser.h"
#include "play/play_test.h"
#include "screens/shops/popup_ball.h"
#include "screens/songs/popup_stage.h"

namespace nutmeg::test {
namespace {

using data::GameData;
using data::StageData;

class Abuse : public PlayTest {
 protected:
  /// A save that is well formed, and makes no sense.
  void ArrangeAbsurdSave() {
    GameData save;
    data::UserData& user = *save.user;
    user.live = -7;
    user.level = -3;
    user.latencyUser = 1e30f;
    user.totalCoinEarn = -1;
    user.totalWin = "x";
    // The balances are kept from the game's own hands; a file is not.
    data::UserData::Fields(user, [](std::string_view name, auto& value) {
      if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
        if (name == "coin" || name == "totalStageUnlocked") value = 2147483647;
        if (name == "diamond" || name == "totalPurchased") value = -50;
        if (name == "star") value = 99999;
      } else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
        if (name == "lastTimeUpdate" || name == "fistTimeOpen") value = "yesterday";
      }
    });
    const auto stage = [&](const std::string& id, int index, int star, int score) {
      auto& saved = *save.stages.emplace_back(std::make_shared<StageData>());
      saved.id = id;
      saved.index = index;
      saved.star = star;
      saved.score = score;
      saved.process = 1e9f;
      saved.arcurate = -400;
      saved.totalPlay = -1;
      saved.isUnlocked = true;
    };
    stage("ode_to_joy", -5, 99, -100);
    stage("ode_to_joy", 3, -4, 2000000000);
    stage("auld_lang_syne", -2147483647 - 1, 99, 5);
    stage("auld_lang_syne", 2147483647, 3, 5);
    stage("", 0, 99, 0);
    stage("../../outside", 1, 99, 0);
    for (auto* items : {&save.balls, &save.characters, &save.themes}) {
      for (int copy = 0; copy < 3; ++copy) {
        items->push_back({.id = "ball_0", .index = -9, .unlockPrice = -1000, .isUnlocked = true});
      }
      items->push_back({.id = "nothing of ours", .index = 99999, .isUnlocked = true});
    }
    const Bytes bytes = data::ToBinary(save);
    ArrangeFile("GameData.gd", std::string(bytes.begin(), bytes.end()));
  }

  void StartSong(const std::string& id) {
    Settle();
    driver::ChooseSong(*game, id);
    Until(GameState::Ready, 30);
  }
};

TEST_F(Abuse, AnAbsurdSaveLeavesAMenuFromWhichASongStarts) {
  ArrangeAbsurdSave();
  Launch();
  Until(GameState::Idle, 20);
  Settle();
  const driver::Status status = Status();
  EXPECT_GE(status.coins, 0);
  for (const auto& song : status.songs) {
    EXPECT_THAT(song.stars, testing::AllOf(testing::Ge(0), testing::Le(StageData::maxStars)))
        << song.id;
    EXPECT_GE(song.best, 0) << song.id;
  }
  EXPECT_TRUE(Shows("Ode to Joy"));
  StartSong("ode_to_joy");
  StartRun();
  Until(GameState::Play);
}

TEST_F(Abuse, AShopAskedForAsTheSettingsComeInLeavesAWayBack) {
  LaunchToMenu();
  game->Tap("Settings");
  // As a tap on the tile that lands as the settings come in, or a suggestion that opens the shop.
  screens::PopupBall::instance->Show();
  Settle();
  Back();
  Settle();
  // Either the shop is open and leads back, or the menu is still there.
  if (CanTap("Back")) Tap("Back");
  Settle();
  StartSong("ode_to_joy");
}

TEST_F(Abuse, AViewTappedAsTheMenuComesBackShowsItsSongs) {
  LaunchToMenu();
  Tap("My songs");
  Settle();
  Tap("Balls");
  Settle();
  Tap("Back");
  // As soon as it can be reached, while the menu is still coming in.
  Until([] { return CanTap("All songs"); }, "the tab can be reached");
  game->Tap("All songs");
  Settle();
  Wait(1);
  // The rows are those of the view whose tab is on.
  const bool allSongs =
      screens::PopupStage::instance->viewType == screens::PopupStage::ViewType::All;
  EXPECT_EQ(Shows("Ode to Joy"), allSongs);
  if (!allSongs) {
    Tap("All songs");
    Settle();
    Wait(1);
  }
  StartSong("ode_to_joy");
}

}  // namespace
}  // namespace nutmeg::test

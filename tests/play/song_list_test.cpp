/*
 * Plays the menu's song list by pointer and checks which song is centred, heard, unlocked or
 * started. Tests that need stars or diamonds arrange the save before launching, then act through
 * the rows and compare the screen with the stored song data. Choosing a locked song leaves the
 * menu open with a hint, while an unlocked one goes on to a run, so the order of choices within a
 * test matters. Several tests end the game and launch again to see what was kept.
 */
#include "data/store/data_manager.h"
#include "driver/screen_reader.h"
#include "driver/song_chooser.h"
#include "engine/app/app.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "music/players/music_manager.h"
#include "play/play_test.h"
#include "screens/songs/popup_stage.h"
#include "screens/songs/stage_ui.h"

namespace nutmeg::test {
namespace {

using data::DataManager;
using screens::PopupStage;
using testing::ElementsAre;

/// The menu's song list, played with the pointer.
class SongList : public PlayTest {
 protected:
  void Choose(const std::string& id) {
    Settle();
    driver::ChooseSong(*game, id);
  }

  /// Taps a control of the row of that song, which must be in sight.
  void TapInRow(const std::string& id, const std::string& control) {
    Settle();
    driver::ScrollToSong(*game, id);
    const screens::StageUI* row = List().RowOf(id);
    // A fatal assertion leaves only this helper; the test that called it carries on with its next
    // line.
    ASSERT_NE(row, nullptr) << "No row for " << id;
    const Node* node = row->node.Find(control);
    ASSERT_NE(node, nullptr) << "No " << control << " in the row of " << id;
    // Holds no point when the control cannot be reached, so it is tested before it is dereferenced
    // for the tap.
    const auto point = PointToPress(*node);
    // The centre and the control found there serve only the failure message, to name what is in
    // the way.
    const Vec2 centre = node->GetInParents<Canvas>()->WorldToScreen(node->Position());
    const Node* there = driver::ControlAt(centre);
    ASSERT_TRUE(point) << control << " of " << id << " cannot be reached: at its centre is "
                       << (there ? there->name : "nothing") << " active "
                       << node->IsActiveInScene();
    game->TapAt(*point);
  }

  // Ids come in the order of the rows, and the empty slot appears as an empty string.
  static std::vector<std::string> RowIds() {
    std::vector<std::string> ids;
    for (const auto& row : List().Rows()) ids.push_back(row->data->id);
    return ids;
  }

  static PopupStage& List() {
    // Dereferenced without a check, so the menu must have been launched before the list is asked
    // for.
    PopupStage* list = PopupStage::instance;
    return *list;
  }

  static data::StageData& Song(std::string_view id) { return *DataManager::StageDatas()->Find(id); }

  // Gives an empty string both when there is no clip and when the clip is not playing, so a match
  // with a name means it is playing now.
  static std::string Heard() {
    const AudioClipPtr clip = music::MusicManager::AudioClip();
    return clip && music::MusicManager::IsPlaying() ? clip->name : "";
  }

  static bool IsUnlocked(const std::string& id) {
    for (const auto& song : Status().songs) {
      if (song.id == id) return song.unlocked;
    }
    // An id that is not among the songs counts as locked.
    return false;
  }
};

TEST_F(SongList, TheCentredSongIsHeardAndALockedOneTellsHowToUnlockIt) {
  LaunchToMenu();
  Until([] { return Heard() == "ode_to_joy"; }, "the first song's preview");

  Choose("toreador");
  UntilShown("Collect 8 stars to unlock");
  EXPECT_EQ(State(), GameState::Idle);
  Until([] { return Heard() == "toreador"; }, "the preview of the centred song");
  EXPECT_EQ(DataManager::CurrentStage()->id, "toreador");
}

TEST_F(SongList, StarsUnlockASongThatThenPlays) {
  ArrangeSave([](data::GameData&) { Song("ode_to_joy").star = 2; });
  LaunchToMenu();
  EXPECT_TRUE(IsUnlocked("auld_lang_syne"));
  EXPECT_FALSE(IsUnlocked("when_the_saints"));

  // A locked song starts no run, so the menu is still there for the next choice.
  Choose("when_the_saints");
  UntilShown("Collect 2 stars to unlock");
  Choose("auld_lang_syne");
  Until(GameState::Ready, 20);
  EXPECT_EQ(Status().stage, "auld_lang_syne");
}

TEST_F(SongList, BackFromARunTheRowsShowItAndTheSongItUnlockedIsSuggested) {
  LaunchToMenu();
  Choose("ode_to_joy");
  CompleteRun();
  Tap("Home");
  Until(GameState::Idle);
  // Nothing is tapped in the list after Home: the menu itself has to move on to the newly unlocked
  // song.
  Until([] { return DataManager::CurrentStage()->id == "auld_lang_syne"; }, "the suggestion");
  Until([] { return Heard() == "auld_lang_syne"; }, "its preview");
  const screens::StageUI& played = *List().RowOf("ode_to_joy");
  EXPECT_EQ(played.rankInfo->text, "SSS");
  EXPECT_EQ(played.perfectInfo->text, "100");
  EXPECT_TRUE(List().RowOf("auld_lang_syne")->buttonPlay->node.IsActive());
}

TEST_F(SongList, DiamondsBuyASongOnceThereAreEnoughAndTheBuyIsKept) {
  // 20 diamonds are fewer than the price of 30, so the tap must leave both the song and the
  // balance as they were.
  ArrangeSave([](data::GameData&) { DataManager::UserData()->SetTotalCoin(20); });
  LaunchToMenu();
  Choose("triumphal_march");
  UntilShown("Unlock with 30 diamonds");
  TapInRow("triumphal_march", "Diamonds");
  UntilShown("Not enought diamonds...!");
  EXPECT_FALSE(IsUnlocked("triumphal_march"));
  EXPECT_EQ(Status().coins, 20);

  ArrangeSave([](data::GameData&) { DataManager::UserData()->SetTotalCoin(45); });
  LaunchToMenu();
  Choose("triumphal_march");
  TapInRow("triumphal_march", "Diamonds");
  Until(GameState::Ready, 20);
  EXPECT_EQ(Status().stage, "triumphal_march");
  // The balance of 45 less the price of 30 leaves 15.
  EXPECT_EQ(Status().coins, 15);

  // Killed at once: the purchase was saved when it was made.
  game.reset();
  LaunchToMenu();
  EXPECT_TRUE(IsUnlocked("triumphal_march"));
  EXPECT_EQ(Status().coins, 15);
}

TEST_F(SongList, VideosUnlockASongOneAtATimeAndEachIsKept) {
  LaunchToMenu();
  const auto watchVideo = [this] {
    TapInRow("korobeiniki", "Video");
    // Waits for the video to cover the app first. Without this, the next wait could succeed before
    // the video had even opened.
    Until([] { return App::Current().IsCovered(); }, "the video");
    Until([] { return !App::Current().IsCovered(); }, "the end of the video");
  };
  watchVideo();
  UntilShown("Watch a video to unlock");
  // One video is counted but the song is not yet won; the second, after the new launch, starts the
  // run.
  EXPECT_EQ(Song("korobeiniki").unlockPay, 1);
  EXPECT_EQ(State(), GameState::Idle);

  // Killed at once: every video counted was saved.
  game.reset();
  LaunchToMenu();
  EXPECT_EQ(Song("korobeiniki").unlockPay, 1);
  watchVideo();
  Until(GameState::Ready, 30);
  EXPECT_EQ(Status().stage, "korobeiniki");
  EXPECT_EQ(Song("korobeiniki").unlockBy, data::UnlockType::Ads);
}

TEST_F(SongList, AVideoNeedsTheNetwork) {
  LaunchToMenu();
  // Cut only once the menu is up, so the launch itself still has the network.
  game->SetNetwork(false);
  TapInRow("blue_danube", "Video");
  UntilShown("Failed to connect to server.");
  Tap("Okie");
  EXPECT_FALSE(IsUnlocked("blue_danube"));
  EXPECT_EQ(Song("blue_danube").unlockPay, 0);
}

TEST_F(SongList, FavouritesHaveAViewOfTheirOwnAndAreKept) {
  LaunchToMenu();
  Tap("Favourites");
  UntilShown("No favourites yet");
  Tap("All");
  Settle();
  // That is 12 songs and the empty slot. The rows are polled because they need not have changed as
  // soon as the tap returns.
  Until([] { return RowIds().size() == 13; }, "every song and the empty slot");

  TapInRow("ode_to_joy", "Favourite");
  TapInRow("blue_danube", "Favourite");
  EXPECT_TRUE(Song("ode_to_joy").isFavorite);
  Tap("Favourites");
  // Comparing vectors checks the order as well as the contents.
  Until([] { return RowIds() == std::vector<std::string>{"ode_to_joy", "blue_danube"}; },
        "the two favourites");
  EXPECT_FALSE(Shows("No favourites yet"));

  // Taken out of the favourites in their view, a song leaves it at once.
  TapInRow("blue_danube", "Favourite");
  // Read without waiting, so the row must be gone by the time the tap returns.
  EXPECT_THAT(RowIds(), ElementsAre("ode_to_joy"));

  Relaunch();
  Tap("Favourites");
  Until([] { return RowIds() == std::vector<std::string>{"ode_to_joy"}; }, "the favourite kept");
}

TEST_F(SongList, ThePreviewButtonPlaysThatSong) {
  LaunchToMenu();
  TapInRow("la_cucaracha", "Preview");
  Until([] { return Heard() == "la_cucaracha"; }, "the preview");
  // The song was heard first, so this waits for the progress to run back to zero after the preview
  // has begun.
  Until([] { return List().RowOf("la_cucaracha")->buttonPreviewProcess->fillAmount == 0; },
        "the end of the preview's progress");
}

TEST_F(SongList, ThePreviewOfTheEmptySlotLeavesItAsItWas) {
  LaunchToMenu();
  const screens::StageUI& slot = *List().RowOf("");
  const std::string description = slot.descriptionInfo->text;
  TapInRow("", "Preview");
  // Leaves time for a progress or a toast to appear, so that finding none means something.
  Wait(0.5);
  EXPECT_EQ(slot.buttonPreviewProcess->fillAmount, 0) << "no progress that nothing would end";
  EXPECT_EQ(slot.descriptionInfo->text, description);
  EXPECT_FALSE(Shows("Checking data...")) << "nor a toast that holds the menu";
  // A normal row must still answer after the empty slot was tried.
  TapInRow("la_cucaracha", "Preview");
  Until([] { return Heard() == "la_cucaracha"; }, "the next preview");
}

TEST_F(SongList, TheSongCommandSaysWhyItCannotChoose) {
  LaunchToMenu();
  EXPECT_THAT([this] { driver::ChooseSong(*game, "no_such_song"); },
              testing::ThrowsMessage<driver::Failure>(testing::HasSubstr("no_such_song")));
  Choose("ode_to_joy");
  // Once the run is ready the list is out of sight, which gives the second kind of failure: a song
  // that exists but cannot be reached.
  Until(GameState::Ready, 20);
  EXPECT_THAT([this] { driver::ChooseSong(*game, "toreador"); },
              testing::ThrowsMessage<driver::Failure>(testing::HasSubstr("not on screen")));
}

TEST_F(SongList, MySongsShowsTheEmptySlotFreeAtFirst) {
  LaunchToMenu();
  Tap("My songs");
  // One empty string is the slot's id; a view with no rows would give an empty vector and not
  // match.
  Until([] { return RowIds() == std::vector<std::string>{""}; }, "the empty slot alone");
  UntilShown("Play my favorite song");
  Settle();
  EXPECT_TRUE(IsUnlocked(""));
  UntilTappable("Own song");
}

}  // namespace
}  // namespace nutmeg::test

// The main road of the game, from the launch to the result and back, played with input events only.

#include <algorithm>
#include <filesystem>

#include "data/catalogue/item_datas.h"
#include "data/records/game_data.h"
#include "data/statistics/game_statistics.h"
#include "data/store/data_manager.h"
#include "driver/song_chooser.h"
#include "driver/steering_bot.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "gameplay/ball/ball_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_manager.h"
#include "play/play_test.h"
#include "scene/field/play_field.h"
#include "scene/game_scene.h"
#include "screens/manager/game_ui_manager.h"
#include "ui/panels/ui_animation.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::test {
namespace {

using testing::Contains;

constexpr const char* firstSong = "ode_to_joy";
/// Seconds into a song after which a loss is offered a continue.
constexpr float pastAQuarter = 0.3f;

const driver::Status::Song& SongOf(const driver::Status& status, const std::string& id) {
  const auto found = std::ranges::find(status.songs, id, &driver::Status::Song::id);
  if (found == status.songs.end()) throw driver::Failure("No song " + id);
  return *found;
}

class MainRoad : public PlayTest {
 protected:
  /// Chooses the song in the menu, and waits for its run to be ready.
  void PlaySong(const std::string& id = firstSong) {
    Settle();
    driver::ChooseSong(*game, id);
    Until(GameState::Ready, 20);
  }

  /// From the first launch's song to the menu, with the result's diamonds credited.
  void FinishFirstLaunch() {
    Launch();
    CompleteRun();
    Tap("Home");
    Until(GameState::Idle);
    Settle();
  }

  /// The result has counted up, and its buttons are there.
  void UntilResult() { UntilTappable("Restart", 20); }
};

TEST_F(MainRoad, FirstLaunchGoesStraightIntoASongWhoseRecordsOutliveARelaunch) {
  Launch();
  UntilShown("Touch to start", 20);
  EXPECT_FALSE(Shows("Play the beautiful beat")) << "The splash is gone once the run is ready";
  CompleteRun();
  UntilResult();
  EXPECT_TRUE(Shows("New RECORD"));
  const driver::Status result = Status();
  EXPECT_EQ(result.stars, 3);
  // 5 for the run and 5 for each star, counted up and not yet credited.
  EXPECT_THAT(result.texts, Contains("20"));
  EXPECT_EQ(result.coins, 0);

  Tap("Home");
  Until(GameState::Idle);
  EXPECT_EQ(Status().coins, 20);

  Relaunch();
  const driver::Status again = Status();
  EXPECT_EQ(again.coins, 20);
  const auto& song = SongOf(again, firstSong);
  EXPECT_EQ(song.stars, 3);
  EXPECT_EQ(song.best, result.score);
  EXPECT_GT(song.best, 0);
}

TEST_F(MainRoad, AtKickOffTheBallIsInSightBesideTheFootballer) {
  LaunchToMenu();
  PlaySong();
  Wait(1);  // The camera has come round behind him.
  const scene::PlayField& field = *Scene::Root().GetInChildren<scene::PlayField>();
  Node& ball = field.ball->skin->node;
  Node& footballer = field.player->playerCtrl->skin->node;
  // The pixels of the picture that the ball changes.
  const auto ballPixels = [&ball] {
    const TexturePtr with = Graphics::CaptureScreen();
    ball.SetActive(false);
    const TexturePtr without = Graphics::CaptureScreen();
    ball.SetActive(true);
    int changed = 0;
    for (int y = 0; y < with->Size().y; ++y) {
      for (int x = 0; x < with->Size().x; ++x) {
        const Color step = with->At({x, y}) - without->At({x, y});
        changed += std::abs(step.r) + std::abs(step.g) + std::abs(step.b) > 0.1f;
      }
    }
    return changed;
  };
  const int seen = ballPixels();
  footballer.SetActive(false);
  const int unhidden = ballPixels();
  footballer.SetActive(true);
  ASSERT_GT(unhidden, 400) << "the ball is in the picture";
  EXPECT_GT(seen, unhidden / 2) << "and he hides less than half of it";
}

TEST_F(MainRoad, AVideoMultipliesTheRunsDiamondsWhichAreThenCreditedOnce) {
  Launch();
  CompleteRun();
  UntilResult();
  Tap("MultiplyCoins");
  // The local video is a card of three seconds.
  Until([] { return Status().coins == 100; }, "five times the run's 20 diamonds");
  Settle();
  EXPECT_FALSE(CanTap("MultiplyCoins"));
  Tap("Home");
  Until(GameState::Idle);
  EXPECT_EQ(Status().coins, 100);
  game.reset();  // Killed, not quit: the claim itself was saved.
  LaunchToMenu();
  EXPECT_EQ(Status().coins, 100);
}

TEST_F(MainRoad, ALossPastAQuarterOffersAContinueThatCanBeDeclined) {
  FinishFirstLaunch();
  PlaySong();
  LoseRun(pastAQuarter);
  UntilShown("second chance");
  UntilTappable("NoThanks");
  Tap("NoThanks");
  UntilResult();
  EXPECT_FALSE(Shows("second chance"));
  EXPECT_EQ(State(), GameState::GameOver);
  // Back leaves as Home does, and credits the run's diamonds.
  const int before = Status().coins;
  Back();
  Until(GameState::Idle);
  EXPECT_GT(Status().coins, before);
}

TEST_F(MainRoad, AnEarlyLossGoesStraightToTheResultAndIgnoresTheBackKeyOnTheWay) {
  FinishFirstLaunch();
  PlaySong();
  driver::SteeringBot::Start(*game, 3);
  Until(GameState::WaitGameOver, 20);
  driver::SteeringBot::Stop(*game);
  game->Back();
  EXPECT_EQ(State(), GameState::WaitGameOver);
  Until(GameState::GameOver);
  EXPECT_FALSE(Shows("Paused"));
  Wait(2);
  EXPECT_FALSE(Shows("second chance"));
  UntilResult();
}

TEST_F(MainRoad, PauseResumesWithTheKeyOrTheButtonAndCanReturnToTheMenu) {
  FinishFirstLaunch();
  PlaySong();
  StartRun();
  Wait(2);
  Back();
  Until(GameState::Pause, 1);
  const float clock = Status().clock;
  Wait(1);
  EXPECT_EQ(Status().clock, clock) << "The run stands still while paused";
  Back();
  Until(GameState::Play, 1);

  Tap("Pause");
  Until(GameState::Pause, 1);
  Tap("Resume");
  Until(GameState::Play, 1);
  Wait(0.5);
  EXPECT_GT(Status().clock, clock);

  Tap("Pause");
  Tap("Home");
  UntilShown("Do you really want back to main!?");
  // The back key closes the box alone, and the run stays paused.
  Back();
  Settle();
  EXPECT_FALSE(Shows("Do you really want back to main!?"));
  EXPECT_EQ(State(), GameState::Pause);
  Tap("Home");
  Tap("No");
  Settle();
  EXPECT_EQ(State(), GameState::Pause);
  Tap("Home");
  Tap("Ok");
  Until(GameState::Idle);
  UntilTappable("Play");
}

TEST_F(MainRoad, InTheTapModeEverySongCanBeCompletedFlawlessly) {
  options.game.control = scene::ControlMode::Tap;
  ArrangeSave([](data::GameData&) { data::DataManager::StageDatas()->UnlockAll(); });
  LaunchToMenu();
  std::vector<std::string> songs;
  // Less the slot for a song of the player's own.
  for (const auto& song : Status().songs) {
    if (!song.id.empty()) songs.push_back(song.id);
  }
  ASSERT_EQ(songs.size(), 12);
  for (const std::string& id : songs) {
    SCOPED_TRACE(id);
    PlaySong(id);
    CompleteRun();
    // The stars of some runs open a gift on the result, to be opened and its item taken.
    for (const char* step : {"OpenGift", "UseReward"}) {
      Until([] { return CanTap("Restart") || CanTap("OpenGift") || CanTap("UseReward"); },
            "the result", 20);
      Settle();
      if (CanTap(step)) Tap(step);
    }
    UntilResult();
    const driver::Status result = Status();
    EXPECT_EQ(result.stars, 3);
    EXPECT_EQ(result.accuracy, 100);
    EXPECT_TRUE(Shows("100%"));
    Tap("Home");
    Until(GameState::Idle);
    const driver::Status menu = Status();
    const auto& song = SongOf(menu, id);
    EXPECT_EQ(song.stars, 3);
    EXPECT_EQ(song.best, result.score);
    const data::StagePtr stage = data::DataManager::StageDatas()->Find(id);
    EXPECT_EQ(std::pair(stage->totalComplete, stage->totalFail), std::pair(1, 0));
  }
}

// The loading is still on its way out when the run becomes ready: at 60 frames a second the bar is
// full and the screen fading, at 10 it is still filling.
TEST_F(MainRoad, APressInTheFirstFrameOfReadyStartsTheRun) {
  for (const int framesPerSecond : {60, 10}) {
    SCOPED_TRACE(framesPerSecond);
    options.framesPerSecond = framesPerSecond;
    LaunchToMenu();
    PlaySong();
    game->Down({270, 400});
    EXPECT_EQ(State(), GameState::Play);
    game->Up();
  }
}

TEST_F(MainRoad, ARunLeftForAnotherAppWaitsPausedForThePlayer) {
  FinishFirstLaunch();
  PlaySong();
  StartRun();
  Wait(1);
  game->SetBackground(true);
  game->SetBackground(false);
  Wait(0.5);
  EXPECT_EQ(State(), GameState::Pause);
  Tap("Resume");
  Until(GameState::Play, 1);
}

// The screens are still moving just after the first touch and just after a continue.
TEST_F(MainRoad, TheBackKeyPausesARunAsSoonAsThePauseButtonWould) {
  FinishFirstLaunch();
  PlaySong();
  // In the first frame of `Ready`, while the loading screen is still on its way out.
  game->Down({270, 400});
  game->Up();
  ASSERT_EQ(State(), GameState::Play);
  game->Back();
  EXPECT_EQ(State(), GameState::Pause) << "Just after the first touch";
  Tap("Resume");
  Until(GameState::Play, 1);

  driver::SteeringBot::Start(*game);
  Until([] { return data::GameStatistics::Process() >= 0.3f; }, "a continue to be offered", 60);
  driver::SteeringBot::Start(*game, 3);  // Wide of the mark.
  Until(GameState::GameOver, 20);
  driver::SteeringBot::Stop(*game);
  Tap("ContinueByVideo");
  Until(GameState::Play, 20);
  game->Back();
  EXPECT_EQ(State(), GameState::Pause) << "Just after a continue";
}

TEST_F(MainRoad, RestartPlaysTheSameSongAgainWithoutATouch) {
  FinishFirstLaunch();
  PlaySong();
  LoseRun();
  UntilResult();
  const int coins = Status().coins;
  Tap("Restart");
  Until(GameState::Play, 10);
  const driver::Status again = Status();
  EXPECT_EQ(again.stage, firstSong);
  EXPECT_EQ(again.score, 0);
  EXPECT_GT(again.coins, coins) << "Leaving the result credits its diamonds";
}

TEST_F(MainRoad, TheSharedPictureIsTheShotOnGoalAndTheResultComesAfterIt) {
  Launch();
  driver::SteeringBot::Start(*game);
  Until(GameState::WaitComplete, 300);
  driver::SteeringBot::Stop(*game);
  Until([] { return ui::UIManager::SpriteScreenshotInGame() != nullptr; }, "the run's picture");
  EXPECT_FALSE(Shows("Score")) << "The result is not yet in the picture";
  UntilResult();
  Tap("Share");
  Until([this] { return std::filesystem::exists(PathOf("outbox/nutmeg.png")); }, "the share");
}

TEST_F(MainRoad, AStarCardUnlocksItsSongAndGoesStraightToIt) {
  Launch();
  CompleteRun();
  UntilResult();
  UntilShown("is unlocked! Let's play!");
  Tap("Suggestion1");
  Until(GameState::Ready, 20);
  const driver::Status next = Status();
  EXPECT_NE(next.stage, firstSong);
  EXPECT_TRUE(SongOf(next, next.stage).unlocked);
  EXPECT_EQ(next.coins, 20) << "The run's diamonds are credited on the way";
  StartRun();
}

TEST_F(MainRoad, ALossContinuedByAVideoGoesOnToCompletion) {
  FinishFirstLaunch();
  PlaySong();
  LoseRun(pastAQuarter);
  Tap("ContinueByVideo");
  // The local video is a card of three seconds, after which the run goes on by itself.
  Until(GameState::Play, 10);
  CompleteRun();
  UntilResult();
  EXPECT_EQ(Status().stars, 3);
}

TEST_F(MainRoad, ACoinCardSellsItsSongOnTheWayToIt) {
  ArrangeSave([](data::GameData& saved) { saved.user->SetTotalCoin(100); });
  Launch();
  Until(GameState::Idle, 20);
  PlaySong();
  CompleteRun();
  UntilResult();
  // The first card offers a song that the stars have earned, the second one to buy.
  UntilShown("is unlocked! Let's play!");
  Tap("Suggestion2");
  Until(GameState::Ready, 20);
  const driver::Status bought = Status();
  const data::StagePtr song = data::DataManager::StageDatas()->Find(bought.stage);
  EXPECT_EQ(song->unlockType, data::UnlockType::Coin);
  EXPECT_TRUE(song->isUnlocked);
  EXPECT_EQ(bought.coins, 100 + 20 - song->unlockPrice) << "The run's diamonds, less the price";
}

TEST_F(MainRoad, AVideoCardUnlocksItsSongForAVideo) {
  FinishFirstLaunch();
  PlaySong();
  LoseRun();
  UntilResult();
  UntilShown("Watch a video to unlock!");
  Tap("Watch a video to unlock!");
  // The local video is a card of three seconds.
  Until(GameState::Ready, 20);
  const data::StagePtr song = data::DataManager::CurrentStage();
  EXPECT_NE(song->id, firstSong);
  EXPECT_TRUE(song->isUnlocked);
  EXPECT_EQ(song->unlockBy, data::UnlockType::Ads);
}

TEST_F(MainRoad, EnoughStarsOpenAGiftWithABallInIt) {
  Launch();
  CompleteRun();
  UntilResult();
  Tap("Suggestion1");
  CompleteRun();
  // Six stars reach the first reward's price: the popup opens by itself.
  UntilShown("Retro unlocked", 20);
  Tap("OpenGift");
  Tap("UseReward");
  Settle();
  const data::BallPtr ball = data::DataManager::CurrentBall();
  EXPECT_EQ(ball->name, "Retro");
  EXPECT_TRUE(ball->isUnlocked);
  EXPECT_FALSE(Shows("Retro unlocked"));
  UntilResult();
}

TEST_F(MainRoad, TheBackKeyWaitsUntilTheMenuHasComeIn) {
  ArrangeSave();
  Launch();
  Until(
      [] {
        const ui::UIAnimation* menu = screens::GameUIManager::MainScreen();
        return menu && menu->Status() == ui::UIAnimStatus::IsAnimationShow;
      },
      "the menu to come in", 20);
  game->Back();
  Until(GameState::Idle);
  Settle();
  EXPECT_FALSE(Shows("QUIT!?"));
}

TEST_F(MainRoad, QuitOnlyWhenThePlayerConfirms) {
  FinishFirstLaunch();
  Back();
  UntilShown("Do you realy want to quit!?");
  // The box's first button, which says "Cancel" here.
  Tap("Confirm");
  Settle();
  EXPECT_FALSE(game->HasQuit());
  Back();
  Tap("Quit");
  Until([this] { return game->HasQuit(); }, "the game to quit");
}

/// A machine that draws only this many frames a second.
class SlowMachine : public MainRoad, public testing::WithParamInterface<int> {};

TEST_P(SlowMachine, PlaysTheFirstLaunchsSongAndOneFromTheMenu) {
  options.framesPerSecond = GetParam();
  FinishFirstLaunch();
  EXPECT_EQ(SongOf(Status(), firstSong).stars, 3);
  PlaySong("auld_lang_syne");
  CompleteRun();
  const driver::Status result = Status();
  EXPECT_EQ(std::pair(result.stars, result.accuracy), std::pair(3, 100));
}

INSTANTIATE_TEST_SUITE_P(MainRoad, SlowMachine, testing::Values(10, 12));

}  // namespace
}  // namespace nutmeg::test

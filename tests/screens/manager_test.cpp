// The screens' manager between the states of a run, without the rest of the scene.

#include <gmock/gmock.h>

#include <fstream>

#include "core/state/game_state_manager.h"
#include "data/catalogue/stage_datas.h"
#include "data/store/data_manager.h"
#include "engine/app/time.h"
#include "engine/ui/canvas.h"
#include "screens/loading/ui_load_game.h"
#include "screens/manager/game_ui_manager.h"
#include "support/engine_test.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::screens {
namespace {

using core::GameState;
using core::GameStateManager;

class ManagerTest : public test::EngineTest {
 protected:
  ManagerTest() {
    Make<GameStateManager>();
    Make<data::DataManager>([](data::DataManager& store) { store.UseBuiltInAssets(); });
    Step();
    // The launch waits here, out of the way of the states that the test sets.
    data::DataManager::GameConfig()->timeWaitToShowOpenAds = launchHeldFor;
    Build([](Node& root) {
      root.Add<Canvas>();
      root.Add<ui::UIManager>();
      Node& loading = root.AddChild("Loading");
      loading.Add<UILoadGame>().anim = loading.Add<ui::UIAnimation>();
      root.AddChild("Screens").Add<GameUIManager>();
    });
    Step(2);
  }

  static constexpr int launchHeldFor = 3600;

  static GameState State() { return GameStateManager::CurrentState(); }
};

TEST_F(ManagerTest, ARestartPlaysByItselfOnceReadyButNotARunThatFollowsAReturnToTheMenu) {
  GameStateManager::Restart();
  RunFor(0.3f);
  EXPECT_EQ(State(), GameState::Init);
  GameStateManager::Ready();
  ASSERT_TRUE(RunUntil([] { return State() == GameState::Play; }, 0.25f));

  // A restart whose run never became ready, as when its music does not start.
  GameStateManager::Restart();
  RunFor(0.3f);
  GameStateManager::Idle(true);
  RunFor(0.3f);
  // The next run waits for the player's first touch.
  GameStateManager::Init();
  GameStateManager::Ready();
  RunFor(1);
  EXPECT_EQ(State(), GameState::Ready);
}

TEST_F(ManagerTest, TheContentCheckFetchesEverySongWithAddressesAndReportsWhatDoesNotLoad) {
  const std::string notes = dataFolder.Path() + "/notes.mid";
  std::ofstream(notes) << "MThd";
  auto song = std::make_shared<data::StageData>();
  song->id = "far_song";
  song->SetTrackDatas({{.urlMp3 = "file:///nowhere/far_song.mp3", .urlMid = "file://" + notes}});
  data::DataManager::StageDatas()->list.push_back(song);

  GameUIManager::instance->DownLoadAllGameContent();
  ASSERT_TRUE(RunUntil([this, &notes] { return Logged("Checking: file://" + notes) == 1; }, 5));
  RunFor(0.5f);
  // Only the song with addresses is checked, and only its sound is missing.
  EXPECT_EQ(Logged(" is checking..."), 1);
  EXPECT_EQ(Logged("far_song mp3 "), 1);
  EXPECT_EQ(Logged("far_song bin "), 0);
}

TEST_F(ManagerTest, ALossSlowsTheGameBeforeItsResultAndACompletionGoesStraightOn) {
  GameStateManager::Init();
  GameStateManager::Play();
  GameStateManager::WaitGameOver();
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
  // Half a second of scaled time: a quarter of it at full speed, the rest slowed.
  RunFor(0.6f);
  EXPECT_EQ(State(), GameState::WaitGameOver);
  RunFor(0.3f);
  EXPECT_EQ(State(), GameState::GameOver);
  RunFor(3);
  EXPECT_FLOAT_EQ(Time::Scale(), 1);

  GameStateManager::Init();
  GameStateManager::Play();
  GameStateManager::WaitComplete();
  RunFor(0.45f);
  EXPECT_EQ(State(), GameState::WaitComplete);
  RunFor(0.1f);
  EXPECT_EQ(State(), GameState::Complete);

  // A run continued meanwhile is not ended by the loss before.
  GameStateManager::Init();
  GameStateManager::Play();
  GameStateManager::WaitGameOver();
  RunFor(0.1f);
  GameStateManager::RebornContinue();
  GameStateManager::Init();
  GameStateManager::Play();
  RunFor(2);
  EXPECT_EQ(State(), GameState::Play);
}

}  // namespace
}  // namespace nutmeg::screens

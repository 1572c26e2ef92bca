// The screens' manager between the states of a run, without the rest of the scene.

#include <gmock/gmock.h>

#include "core/state/game_state_manager.h"
#include "data/store/data_manager.h"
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

}  // namespace
}  // namespace nutmeg::screens

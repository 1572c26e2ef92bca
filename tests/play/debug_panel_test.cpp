/*
 * Takes one long walk through the debug panel: the hidden way in, its buttons one after another, a
 * relaunch and the way out. The steps build on each other, as the relaunch has to find the mode
 * and the frame rate that earlier taps switched on. The checks look at the screen and at the
 * game's static state.
 */
#include <gmock/gmock.h>

#include "core/debug/debug_mode.h"
#include "data/store/data_manager.h"
#include "driver/screen_reader.h"
#include "engine/scene/scene.h"
#include "gameplay/run/game_core_manager.h"
#include "play/play_test.h"

namespace nutmeg::test {
namespace {

using core::DebugMode;

class DebugPanel : public PlayTest {
 protected:
  /// Drags the settings list up, to its end.
  void ScrollSettings() {
    // The point is read once and the whole drag starts from it, so the row has to be within reach
    // first.
    UntilTappable("Feedback row");
    const Vec2 from = driver::PointOfControl("Feedback row");
    game->Down(from);
    game->MoveOver(from + Vec2(0, 400), 12);
    game->Up();
    Wait(1);
  }

  // A node that was never built counts as not shown, like one that is inactive or has an inactive
  // parent.
  static bool Shown(const std::string& name) {
    const Node* node = Scene::Root().Find(name);
    return node && node->IsActiveInScene();
  }
};

TEST_F(DebugPanel, SevenTapsOnTheVersionOpenItAndItsControlsWork) {
  LaunchToMenu();
  Tap("Settings");
  Settle();
  EXPECT_FALSE(CanTap("Developer mode"));
  // Six taps must not be enough; the seventh switches the mode on.
  for (int i = 0; i < 6; ++i) Tap("Version");
  EXPECT_FALSE(DebugMode::IsOn());
  Tap("Version");
  UntilShown("Debug mode is show!");
  EXPECT_TRUE(DebugMode::IsOn());

  ScrollSettings();
  EXPECT_TRUE(CanTap("Developer mode"));
  Tap("Debug");
  Settle();

  // The log, shown in place of the commands.
  DebugMode::Log("[Test] a line for the log");
  Tap("Log");
  UntilShown("a line for the log");
  Tap("Share log");
  Tap("Log");
  EXPECT_FALSE(Shown("Log panel"));
  EXPECT_TRUE((*DebugMode::events).empty()) << "closing the log empties it";

  Tap("Auto play");
  UntilShown("Auto play is turned ON!");
  EXPECT_TRUE(gameplay::GameCoreManager::IsAuto());

  EXPECT_FALSE(Shown("Frame rate"));
  Tap("FrameRate");
  EXPECT_TRUE(Shown("Frame rate"));

  Tap("Unlock balls");
  for (const auto& ball : data::DataManager::BallDatas()->list) EXPECT_TRUE(ball->isUnlocked);

  Tap("Remote values");
  UntilShown("gameStageUrl");
  Tap("Confirm");
  Settle();

  // The mode and the frame rate are kept; switching the mode off hides both.
  Tap("Close");
  Settle();
  Relaunch();
  EXPECT_TRUE(DebugMode::IsOn());
  EXPECT_TRUE(Shown("Frame rate"));
  Tap("Settings");
  Settle();
  // The row is out of reach until the list is scrolled, and the relaunch has put the list back.
  ScrollSettings();
  Tap("Developer mode");
  EXPECT_FALSE(DebugMode::IsOn());
  EXPECT_FALSE(Shown("Frame rate"));
  EXPECT_FALSE(CanTap("Debug"));
}

}  // namespace
}  // namespace nutmeg::test

// The whole game in a real window on a virtual display: its opening, up to the first song.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "core/state/game_state_manager.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "host/common/temporary_folder.h"
#include "host/desktop/desktop_host.h"
#include "host/local/local_services.h"
#include "host/virtual_display.h"
#include "scene/game_scene.h"

namespace nutmeg::test {
namespace {

using core::GameState;

/// Frames to wait for each step; counted, so that a busy machine only makes it longer.
constexpr int patience = 3600;

bool IsIn(GameState state) { return core::GameStateManager::CurrentState() == state; }

/// Plays the opening as a player does, with the system's own pointer, and then closes the window.
struct Player : Component {
  void OnFirstFrame() override { StartRoutine(Play()); }

  static Routine Await(GameState state) {
    for (int frames = 0; !IsIn(state) && frames < patience; ++frames) co_await NextFrame();
  }

  Routine Play() {
    co_await Await(GameState::Ready);
    sawReady = IsIn(GameState::Ready);
    // The hint comes once the bar is full; the touch that starts the run may land anywhere.
    for (int frame = 0; frame < 60; ++frame) co_await NextFrame();
    const int clicked = std::system(
        "xdotool search --name '^Nutmeg$' mousemove --window %1 270 640 click 1 >/dev/null");
    EXPECT_EQ(clicked, 0);
    co_await Await(GameState::Play);
    sawPlay = IsIn(GameState::Play);
    for (int frame = 0; frame < 60; ++frame) co_await NextFrame();
    std::raise(SIGTERM);
  }

  bool sawReady = false, sawPlay = false;
};

TEST(GameWindowTest, TheFirstLaunchOpensInARealWindowAndPlaysItsFirstSong) {
  VirtualDisplay display;
  host::TemporaryFolder folder;
  setenv("SDL_AUDIODRIVER", "disk", true);
  setenv("SDL_DISKAUDIOFILE", (folder.Path() + "/sound.raw").c_str(), true);
  bool sawReady = false, sawPlay = false;
  {
    host::DesktopHost desktop(folder.Path() + "/data");
    const App app(desktop);
    scene::GameOptions options;
    options.services = host::LocalServices();
    scene::BuildGameScene(options);
    Ref<Player> player = Scene::Root().AddChild("Player").Add<Player>();
    desktop.Run();
    KeepLibrariesLoaded();
    sawReady = player->sawReady;
    sawPlay = player->sawPlay;
    EXPECT_EQ(Log::ExceptionCount(), 0);
  }
  EXPECT_TRUE(sawReady) << "The first launch goes straight into its song";
  EXPECT_TRUE(sawPlay) << "A real click starts the run";
}

}  // namespace
}  // namespace nutmeg::test

/*
 * Declares the command line options, lets host::RunProgram handle them, and in its callback builds
 * the desktop host, the app and the scene before entering the desktop's loop.
 */
#include "engine/app/app.h"
#include "host/common/command_line.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/machine.h"
#include "host/local/local_services.h"
#include "scene/game_scene.h"

int main(int argc, char** argv) {
  using namespace nutmeg;

  CLI::App program("Nutmeg, a football rhythm game. The mouse is your finger, Escape goes back.",
                   "nutmeg");
  std::optional<std::string> dataFolder;
  program
      .add_option("--data-dir", dataFolder,
                  "Where progress is kept (default: $XDG_DATA_HOME/nutmeg)")
      ->type_name("DIR");
  scene::GameOptions options;
  host::AddGameOptions(program, options);

  return host::RunProgram(program, argc, argv, [&] {
    // The callback captures by reference, so it reads the options as they stand when it is called.
    // The app is declared after the host it is built on, and is therefore destroyed first.
    host::DesktopHost desktop(dataFolder ? *dataFolder : host::DefaultDataFolder());
    const App app(desktop);
    scene::GameOptions game = options;
    game.services = host::LocalServices();
    scene::BuildGameScene(game);
    desktop.Run();
  });
}

/*
 * Feeds each line of standard input that is not blank to one game as a command and prints its
 * answer, until the input ends or the game has quit.
 */
#include <iostream>

#include "driver/commands.h"
#include "engine/base/text.h"
#include "host/common/command_line.h"

int main(int argc, char** argv) {
  using namespace nutmeg;

  CLI::App program("Plays Nutmeg without a display: one command a line, one JSON answer to each.",
                   "nutmeg-drive");
  program.footer("Commands:\n" + driver::DescribeCommands());
  driver::DriverOptions options;
  program.add_option("--data-dir", options.dataFolder, "Where progress is kept")
      ->type_name("DIR")
      ->required();
  host::AddGameOptions(program, options.game);
  program.add_option("--fps", options.framesPerSecond, "Frames a second (default: 60)")
      ->check(CLI::Range(1, 1000));
  program.add_option("--seed", options.seed, "The same seed gives the same game (default: 1)");
  options.arrangeDevice = [](host::HeadlessHost& device) { device.printLog = true; };

  return host::RunProgram(program, argc, argv, [&] {
    driver::Driver game(options);
    // HasQuit is asked first, so after a quit no further line is waited for.
    for (std::string line; !game.HasQuit() && std::getline(std::cin, line);) {
      // The flush of std::endl lets a program reading through a pipe see each answer at once.
      if (!Trim(line).empty()) std::cout << driver::RunCommand(game, line) << std::endl;
    }
    game.Quit();
  });
}

// nutmeg-tools: the makers' tools.

#include <CLI/CLI.hpp>
#include <iostream>

#include "makers/commands.h"

int main(int argc, char** argv) {
  CLI::App program("The tools with which Nutmeg's songs and catalogues are made.", "nutmeg-tools");
  program.require_subcommand(1);
  program.failure_message([](const CLI::App*, const CLI::Error& error) {
    return std::string("nutmeg-tools: ") + error.what() + " (see --help)\n";
  });
  nutmeg::tools::AddSongCommands(program);
  nutmeg::tools::AddCatalogueCommands(program);

  // The chosen command's callback runs inside parse, so its exceptions arrive here too.
  try {
    // A request for help also leaves parse as a ParseError, for which exit prints the help and
    // returns 0. That type derives from std::exception, so its handler must come first.
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return program.exit(error);
  } catch (const std::exception& failure) {
    std::cerr << "nutmeg-tools: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

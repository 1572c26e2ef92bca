#pragma once

namespace CLI {
class App;
}

// Each adds one group of commands. A command that fails throws, with a message of one line.
namespace nutmeg::tools {

void AddCatalogueCommands(CLI::App& program);
void AddSongCommands(CLI::App& program);

}  // namespace nutmeg::tools

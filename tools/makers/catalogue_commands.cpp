// The commands that check and rewrite the catalogues in assets/catalogues.

#include <CLI/CLI.hpp>

#include "makers/commands.h"
#include "makers/workshop.h"

namespace nutmeg::tools {
namespace {

using data::DataManager;

// One instance serves all the catalogue commands. The command line fills in the fields before a
// command's callback reads them, and a field whose option was not given keeps its default: an
// empty text, or false.
struct Arguments {
  std::string assetFolder;
  std::string catalogue;
  std::string id;
  bool useKestrova = false;
};

// A helper that lives only while the commands are being registered. Their callbacks run later,
// during parsing, so they must not refer to this object.
class CatalogueCommands {
 public:
  explicit CatalogueCommands(CLI::App& program) : program(program) {}

  /// `work` takes the data store and the arguments.
  CLI::App& AddForStore(const std::string& name, const std::string& help,
                        const std::function<void(DataManager&, const Arguments&)>& work) {
    CLI::App& command = *program.add_subcommand(name, help)->group("Catalogues");
    command.add_option("--assets", arguments->assetFolder, "In place of the game's own assets")
        ->check(CLI::ExistingDirectory);
    // Both captures are copies: the callback runs after AddCatalogueCommands has returned, and
    // `arguments` shares ownership of the values that the options were bound to. Capturing `this`
    // would leave a dangling pointer. The workshop is built here, so a catalogue is loaded only
    // for the command that was chosen.
    command.callback([work, arguments = arguments] {
      Workshop workshop(arguments->assetFolder);
      work(*workshop.store, *arguments);
      // Reached only if `work` did not throw, so a command that fails halfway rewrites no
      // catalogue.
      workshop.Finish();
    });
    return command;
  }

  /// `work` takes the catalogue that the command line names, and the arguments.
  CLI::App& AddForOne(const std::string& name, const std::string& help, auto work) {
    // `work` is generic because the four catalogues have different types, and it is compiled for
    // each of them. The names tested here must match the IsMember list below: one that stood only
    // in that list would be accepted and then do nothing.
    CLI::App& command = AddForStore(name, help, [work](DataManager& store, const Arguments& given) {
      if (given.catalogue == "stages") work(*store.stageDatas, given);
      if (given.catalogue == "balls") work(*store.ballDatas, given);
      if (given.catalogue == "characters") work(*store.characterDatas, given);
      if (given.catalogue == "themes") work(*store.themeDatas, given);
    });
    command.add_option("catalogue", arguments->catalogue, "Which catalogue")
        ->required()
        ->check(CLI::IsMember({"stages", "balls", "characters", "themes"}));
    return command;
  }

  void AddKestrovaFlag(CLI::App& command) {
    command.add_flag("--kestrova", arguments->useKestrova, "Three free items, then a video each");
  }

  // Positional arguments are filled in the order they were added. AddForOne has already added the
  // catalogue, so the id comes second, as in `find-id balls abc`.
  void AddIdArgument(CLI::App& command) {
    command.add_option("id", arguments->id, "The id to look for")->required();
  }

 private:
  CLI::App& program;
  const std::shared_ptr<Arguments> arguments = std::make_shared<Arguments>();
};

}  // namespace

void AddCatalogueCommands(CLI::App& program) {
  CatalogueCommands commands(program);
  commands.AddForStore("validate", "Check that every stage has its song files",
                       [](DataManager& store, auto&) { store.stageDatas->ValidateData(); });
  commands.AddIdArgument(
      commands.AddForOne("find-id", "Say whether an item has this id",
                         [](auto& items, const Arguments& given) { items.FindId(given.id); }));
  commands.AddForOne("update-ids", "Make each id from the item's name",
                     [](auto& items, auto&) { items.UpdateIdByName(); });
  // This takes numbers from positions, and order-by-index takes positions from numbers. Run
  // between index-by-difficulty and order-by-index, it would overwrite the ranking with the
  // present order.
  commands.AddForOne("update-index", "Number the items by their positions",
                     [](auto& items, auto&) { items.UpdateIndex(); });
  commands.AddForOne("order-by-index", "Sort the items by their numbers",
                     [](auto& items, auto&) { items.OderByIndex(); });
  commands.AddKestrovaFlag(commands.AddForOne(
      "update-cost", "Price every item anew", [](auto& items, const Arguments& given) {
        given.useKestrova ? items.UpdateCostKestrova() : items.UpdateCost();
      }));
  commands.AddForOne("unlock-all", "Unlock every item, or lock them again",
                     [](auto& items, auto&) { items.UnlockAll(); });
  commands.AddForOne("reset", "Clear all progress", [](auto& items, auto&) { items.ResetData(); });
  // Works on the store as a whole, so it takes the flag but no catalogue name.
  commands.AddKestrovaFlag(commands.AddForStore("reset-and-update",
                                                "Reset, price and check every catalogue",
                                                [](DataManager& store, const Arguments& given) {
                                                  store.ResetAndUpdateData(given.useKestrova);
                                                }));
}

}  // namespace nutmeg::tools

#pragma once

#include <map>
#include <string>

#include "data/store/data_manager.h"
#include "engine/app/app.h"
#include "host/common/temporary_folder.h"
#include "host/headless/headless_host.h"

namespace nutmeg::tools {

/// A game without a display or a player's data, in which the makers' tools work on the catalogues.
class Workshop {
 public:
  /// Reads the catalogues below `assetFolder`; when that is empty, the game's own.
  explicit Workshop(const std::string& assetFolder);

  /// Prints what was logged, and rewrites each catalogue that has changed. When an error was
  /// logged it throws instead, and writes nothing.
  void Finish();

  host::TemporaryFolder dataFolder;
  host::HeadlessHost host{dataFolder.Path()};
  App app{host};
  /// Holds the built-in catalogues. It neither loads nor saves by itself.
  Ref<data::DataManager> store;

 private:
  /// Each catalogue's JSON, by its resource name.
  using Texts = std::map<std::string_view, std::string>;

  Texts CatalogueTexts() const;
  /// Returns the number of errors.
  int PrintLog();

  Texts textsAtStart;
};

}  // namespace nutmeg::tools

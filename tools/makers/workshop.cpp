/*
 * Runs the catalogues in a headless game and writes back only those whose JSON has changed. The
 * constructor loads them and keeps their texts; after the caller's work, Finish makes the texts
 * again and compares. Loading fails on any logged line, even a mere notice, while Finish fails
 * only on errors.
 */
#include "makers/workshop.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/serial/record_json.h"
#include "engine/io/files.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace nutmeg::tools {

Workshop::Workshop(const std::string& assetFolder) {
  // Has to be set before the catalogues are read below; Finish writes to this same folder.
  if (!assetFolder.empty()) host.folders.assets = assetFolder;
  host.keepLog = true;
  store = Scene::Root().AddChild("Data").Add<data::DataManager>();
  store->loadOnStart = store->saveOnPause = store->saveOnQuit = false;
  store->UseBuiltInAssets();
  // A value that could not be read would be lost in a rewrite.
  if (!host.LogLines().empty()) throw std::runtime_error(host.LogLines().front().text);
  textsAtStart = CatalogueTexts();
}

void Workshop::Finish() {
  // PrintLog also empties the log, so these errors are counted once only.
  if (const int errors = PrintLog()) {
    throw std::runtime_error(fmt::format("{} error(s); no catalogue was changed", errors));
  }
  for (const auto& [name, text] : CatalogueTexts()) {
    if (text == textsAtStart[name]) continue;
    const std::string path = fmt::format("{}/{}.json", host.folders.assets, name);
    Files::Write(path, text);
    fmt::print("Wrote {}\n", path);
  }
}

Workshop::Texts Workshop::CatalogueTexts() const {
  const auto entry = [](const auto& catalogue) {
    return Texts::value_type(catalogue->resourceName, ToJson(*catalogue, data::JsonStyle::Brief));
  };
  return {entry(store->stageDatas), entry(store->ballDatas), entry(store->characterDatas),
          entry(store->themeDatas)};
}

int Workshop::PrintLog() {
  int errors = 0;
  for (const auto& [level, text] : host.LogLines()) {
    // Anything above plain information goes to stderr, which keeps it out of redirected output.
    fmt::print(level == LogLevel::Info ? stdout : stderr, "{}\n", text);
    if (level == LogLevel::Error) ++errors;
  }
  host.ClearLog();
  return errors;
}

}  // namespace nutmeg::tools

/*
 * Launches a game whose scene is built with just a `DataManager`, lets `change` edit the
 * catalogues if it is given, and quits.
 */
#include "play/returning_player.h"

#include "data/store/data_manager.h"
#include "driver/driver.h"
#include "engine/scene/scene.h"

namespace nutmeg::bench {

void ArrangeSave(const std::string& folder, const std::function<void()>& change) {
  const auto buildStore = [](const scene::GameOptions&) {
    Scene::Root().AddChild("Data").Add<data::DataManager>().UseBuiltInAssets();
  };
  driver::Driver store({.dataFolder = folder, .buildScene = buildStore});
  if (change) change();
  store.Quit();
}

}  // namespace nutmeg::bench

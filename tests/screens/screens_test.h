#pragma once

#include <gmock/gmock.h>

#include "core/state/game_state_manager.h"
#include "data/store/data_manager.h"
#include "support/engine_test.h"

namespace nutmeg::screens {

/// A game with the data store over the built-in catalogues, loaded.
class ScreensTest : public test::EngineTest {
 protected:
  void LoadData() {
    Make<core::GameStateManager>();
    Build([](Node& node) { node.Add<data::DataManager>().UseBuiltInAssets(); }, "Data");
    Step();
  }

  static data::UserData& User() { return *data::DataManager::UserData(); }
};

}  // namespace nutmeg::screens

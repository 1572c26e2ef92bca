/*
 * Sets up a small game with a data store for the tests that need one. `Launch` makes the
 * components, fills the catalogues and runs the loading frame, after which `Stage` and `User`
 * reach the live records through the store's static access. `NewItem` and `Ids` also serve tests
 * that build their own lists.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/state/game_state_manager.h"
#include "data/files/file_extend.h"
#include "data/store/data_manager.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace nutmeg::data {

using testing::ElementsAre;
using testing::IsEmpty;

// The id doubles as the name. By default the item is locked and costs one star.
template <class T = StageData>
std::shared_ptr<T> NewItem(const std::string& id, UnlockType type = UnlockType::Star, int price = 1,
                           bool isUnlocked = false) {
  auto item = std::make_shared<T>();
  item->id = item->name = id;
  item->unlockType = type;
  item->unlockPrice = price;
  item->isUnlocked = isUnlocked;
  return item;
}

template <class Item>
std::vector<std::string> Ids(const std::vector<Item>& items) {
  std::vector<std::string> ids;
  for (const Item& item : items) ids.push_back(item->id);
  return ids;
}

/// A game with a data store over small catalogues: the stages a, b and c, and two of each other
/// item.
class DataTest : public test::EngineTest {
 protected:
  static constexpr int build = 1234;

  /// Builds the scene and runs the frame that loads.
  void Launch(const std::function<void(DataManager&)>& adjust = {}) {
    // The state component is made before the store, so it exists by the time the store loads.
    Make<core::GameStateManager>();
    Make<DataManager>([&](DataManager& store) {
      store.configData = std::make_shared<ConfigData>();
      Fill(store.stageDatas, {"a", "b", "c"});
      Fill(store.ballDatas, {"ball1", "ball2"});
      Fill(store.characterDatas, {"man1", "man2"});
      Fill(store.themeDatas, {"theme1", "theme2"});
      store.bundleVersion = [] { return build; };
      // Comes last, so a test can override what was filled in, still ahead of the loading frame.
      Notify(adjust, store);
    });
    Step();
  }

  // The catalogues are built afresh, so progress found afterwards comes from the save.
  void QuitAndLaunch() {
    Relaunch();
    Launch();
  }

  // The id must exist, since the result is dereferenced unchecked.
  static StageData& Stage(std::string_view id) { return *DataManager::StageDatas()->Find(id); }
  static UserData& User() { return *DataManager::UserData(); }

  const std::string savePath = dataFolder / "GameData.gd";

 private:
  template <class Catalogue>
  static void Fill(std::shared_ptr<Catalogue>& catalogue, std::initializer_list<const char*> ids) {
    catalogue = std::make_shared<Catalogue>();
    for (const char* id : ids) {
      // The catalogue's `Item` is a shared pointer; `element_type` is the record it points to.
      catalogue->list.push_back(NewItem<typename Catalogue::Item::element_type>(id));
    }
    catalogue->UpdateIndex();
  }
};

}  // namespace nutmeg::data

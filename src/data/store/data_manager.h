#pragma once

#include "data/catalogue/stage_datas.h"
#include "data/records/game_data.h"
#include "engine/scene/component.h"

namespace nutmeg::data {

/// What the difficulty analysis found for one stage; 0 is the easiest level.
struct StageLevel {
  std::string id;
  int level = 0;
};

/// The data store. It builds the runtime catalogues from the built-in ones, merges the save file
/// into them, offers the result to everyone, and saves it. Every accessor is null before the load.
class DataManager : public Component {
 public:
  /// The answer of the cloud operations: there is no cloud behind them.
  static constexpr int noCloud = -1;

  static inline ClassWide<Ref<DataManager>> instance;
  static inline ClassWide<GameDataPtr> gameData;
  /// Whether this is the install's first launch.
  static inline ClassWide<bool> IsFirstTime;
  /// At the end of every load, and when newer cloud data has been taken over.
  static inline ClassWide<Event<const GameDataPtr&>> OnLoaded;

  static std::shared_ptr<data::UserData> UserData();
  static std::shared_ptr<data::GameConfig> GameConfig();
  /// Only replaces settings that are loaded already.
  static void SetGameConfig(std::shared_ptr<data::GameConfig> config);

  static std::shared_ptr<data::StageDatas> StageDatas() { return stages; }
  static std::shared_ptr<data::CharacterDatas> CharacterDatas() { return characters; }
  static std::shared_ptr<data::BallDatas> BallDatas() { return balls; }
  static std::shared_ptr<data::ThemeDatas> ThemeDatas() { return themes; }
  /// Every ball, then every character.
  static const std::vector<ItemPtr>& ItemDatas() { return items; }
  static void SetStageDatas(std::shared_ptr<data::StageDatas> value) { stages = value; }
  static void SetCharacterDatas(std::shared_ptr<data::CharacterDatas> value) { characters = value; }
  static void SetBallDatas(std::shared_ptr<data::BallDatas> value) { balls = value; }
  static void SetThemeDatas(std::shared_ptr<data::ThemeDatas> value) { themes = value; }
  static void SetItemDatas(std::vector<ItemPtr> value) { items = std::move(value); }

  static StagePtr CurrentStage() { return stages ? stages->Current() : nullptr; }
  static CharacterPtr CurrentCharacter() { return characters ? characters->Current() : nullptr; }
  static BallPtr CurrentBall() { return balls ? balls->Current() : nullptr; }
  static ThemePtr CurrentTheme() { return themes ? themes->Current() : nullptr; }

  /// Throws without the component. A missing or unreadable save starts fresh data.
  static void Load();
  /// Loads unless that has happened, then waits up to 5 s for the data to be there.
  static Routine DoLoad();
  /// A failure is logged, and leaves the last save as it was.
  static void Save(bool saveCloud);
  /// Deletes the save file and every preference; the data in memory stays.
  static void Reset();

  template <class T>
  static void SaveCloud(const T& /*data*/, const std::function<void(int)>& onDone) {
    Notify(onDone, noCloud);
  }
  template <class T>
  static void LoadCloud(const std::function<void(int, std::shared_ptr<T>)>& onDone) {
    Notify(onDone, noCloud, nullptr);
  }
  /// Takes over the profile and stages of a cloud copy that has been played for longer.
  static void GoogleGameServices_OnLoaded(const GameDataPtr& cloudData);

  /// Fills the five asset fields below from assets/catalogues. Throws when one cannot be read.
  void UseBuiltInAssets();

  // The makers' tools, which work on those assets.

  /// Clears all progress, prices every item anew and checks the song files.
  void ResetAndUpdateData(bool useKestrova);
  /// Gives each stage that was analysed its level as its index.
  void ReoderStageByMidiLevel(const std::vector<StageLevel>& midiLevelDatas);

  std::shared_ptr<ConfigData> configData;
  std::shared_ptr<data::StageDatas> stageDatas;
  std::shared_ptr<data::CharacterDatas> characterDatas;
  std::shared_ptr<data::BallDatas> ballDatas;
  std::shared_ptr<data::ThemeDatas> themeDatas;
  bool loadOnStart = true;
  bool saveOnPause = true;
  bool saveOnQuit = true;
  /// Gives the build number, which a load stamps into a saved profile.
  std::function<int()> bundleVersion;

 protected:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static void MergeCatalogues(const GameData& saved);
  static void ListShopItems();
  void ResumeProfile(data::UserData& user) const;

  static inline ClassWide<std::shared_ptr<data::StageDatas>> stages;
  static inline ClassWide<std::shared_ptr<data::CharacterDatas>> characters;
  static inline ClassWide<std::shared_ptr<data::BallDatas>> balls;
  static inline ClassWide<std::shared_ptr<data::ThemeDatas>> themes;
  static inline ClassWide<std::vector<ItemPtr>> items;
};

}  // namespace nutmeg::data

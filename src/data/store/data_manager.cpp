/*
 * Builds the game's data at launch and writes it back on pause and on quit. Load fills the
 * class-wide catalogues from the component's assets, merges the save into them, brings the profile
 * up to date, and only then publishes gameData and raises OnLoaded. Save goes the other way: it
 * turns the catalogues back into lists inside gameData and writes that one record. Progress
 * therefore lives in the catalogues between saves, and the lists in gameData are only as fresh as
 * the last save or load. The tools at the end work on the component's assets instead.
 */
#include "data/store/data_manager.h"

#include <stdexcept>

#include "data/files/file_extend.h"
#include "data/serial/record_json.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/preferences.h"

namespace nutmeg::data {
namespace {

constexpr char saveName[] = "GameData";
/// A launch that comes this many seconds after the last save is a new session.
constexpr double sessionGap = 900;
constexpr float loadTimeOut = 5;

void LogDuration(const std::string& step, DateTime start) {
  Log::Info(step + " in " + FormatNumber((Time::UtcNow() - start) * 1000, "0") + "ms");
}

/// A runtime catalogue holds the very items of its built-in one.
template <class Catalogue>
void CreateOnce(std::shared_ptr<Catalogue>& runtime, const std::shared_ptr<Catalogue>& builtIn) {
  // An existing catalogue is kept, so a second Load merges into the same object and pointers to it
  // that others hold stay current. Without a built-in one the new list is empty, but the catalogue
  // itself is never null.
  if (runtime) return;
  runtime = std::make_shared<Catalogue>();
  if (builtIn) runtime->list = builtIn->list;
}

template <class Catalogue>
Catalogue& Required(const std::shared_ptr<Catalogue>& asset) {
  // Throws instead of returning null, so that the message names the asset that is missing.
  if (!asset) throw std::runtime_error(std::string(Catalogue::resourceName) + " is not set");
  return *asset;
}

void ResetAndPrice(auto& catalogue) {
  catalogue.ResetData();
  catalogue.UpdateCost();
}

}  // namespace

std::shared_ptr<UserData> DataManager::UserData() { return gameData ? gameData->user : nullptr; }

std::shared_ptr<GameConfig> DataManager::GameConfig() {
  return gameData ? gameData->config : nullptr;
}

void DataManager::SetGameConfig(std::shared_ptr<data::GameConfig> config) {
  if (GameConfig()) gameData->config = std::move(config);
}

void DataManager::UseBuiltInAssets() {
  configData = LoadAsset<ConfigData>();
  stageDatas = LoadAsset<data::StageDatas>();
  characterDatas = LoadAsset<data::CharacterDatas>();
  ballDatas = LoadAsset<data::BallDatas>();
  themeDatas = LoadAsset<data::ThemeDatas>();
}

void DataManager::OnFirstFrame() {
  if (loadOnStart) Load();
}

void DataManager::OnApplicationPause(bool paused) {
  // The game may never come back from the background, so nothing may stand in the way of this save.
  if (paused && saveOnPause) Save(false);
}

void DataManager::OnApplicationQuit() {
  if (saveOnQuit) Save(true);
}

void DataManager::Load() {
  if (!instance) {
    throw std::runtime_error("Data Manager instance is NULL. Maybe it hasn't been created.");
  }
  const DateTime start = Time::UtcNow();
  // The record is filled aside and assigned to gameData near the end, so an exception on the way
  // leaves the previous gameData in place.
  const auto loaded = std::make_shared<GameData>();
  if (instance->configData) {
    loaded->config = instance->configData->config;
  } else {
    Log::Info("configData NULL");
  }
  CreateOnce(stages, instance->stageDatas);
  CreateOnce(characters, instance->characterDatas);
  CreateOnce(balls, instance->ballDatas);
  CreateOnce(themes, instance->themeDatas);

  if (const GameDataPtr saved = FileExtend::LoadData<GameData>(saveName)) {
    if (saved->config) SetGameConfig(saved->config);
    MergeCatalogues(*saved);
    // A save without a profile keeps the fresh user that the new record came with.
    if (saved->user) {
      loaded->user = saved->user;
      instance->ResumeProfile(*loaded->user);
    }
    LogDuration("LoadData", start);
  } else {
    loaded->user->SetSession(loaded->user->Session() + 1);
    LogDuration("CreateData", start);
  }

  gameData = loaded;
  ListShopItems();
  // Zero play time marks a first launch. Setting it to one second makes the next launch an
  // ordinary one, provided that this profile gets saved.
  if (loaded->user->TotalTimePlay() == 0) {
    IsFirstTime = true;
    loaded->user->SetTotalTimePlay(1);
  }
  // Raised last, so listeners find the record, the catalogues and the item list complete.
  OnLoaded(loaded);
}

void DataManager::MergeCatalogues(const GameData& saved) {
  // An empty list is not merged, which leaves the stages as they are. The other three lists are
  // handed over even when empty.
  if (!saved.stages.empty()) stages->ConvertToData(saved.stages);
  characters->ConvertToData(saved.characters);
  balls->ConvertToData(saved.balls);
  themes->ConvertToData(saved.themes);
}

void DataManager::ResumeProfile(data::UserData& user) const {
  user.MendAbsurdValues();
  // Save stamps the last update with the same local clock. After a save at 10:00, a load at 10:14
  // continues the session and one at 10:15 counts a new one.
  if (Time::LocalNow() - user.LastTimeUpdate() >= sessionGap) user.SetSession(user.Session() + 1);
  // Summed anew from the stages, so the saved catalogues must have been merged before this.
  user.SetTotalStar(stages->StarSum());
  if (!bundleVersion) return;
  // Zero means not yet stamped. The install version is thus written once, while the current
  // version follows every load.
  if (user.VersionInstall() == 0) user.SetVersionInstall(bundleVersion());
  user.SetVersionCurrent(bundleVersion());
}

void DataManager::ListShopItems() {
  const auto add = [](const auto& catalogue, ItemType type) {
    for (const auto& item : catalogue->list) {
      item->type = type;
      items.push_back(item);
    }
  };
  // Emptied first, because a second load would otherwise list each item twice.
  items.clear();
  add(balls, ItemType::Ball);
  add(characters, ItemType::Character);
}

Routine DataManager::DoLoad() {
  if (!instance) co_return;
  if (gameData) {
    Log::Warning("GameData not NULL");
  } else {
    Load();
  }
  // Load runs to its end in one go, so this normally finds everything there and never waits. After
  // the time limit the routine simply ends without an error, so callers still have to check for
  // null. Themes are not waited for.
  for (float waited = 0; !(gameData && stages && characters && balls) && waited < loadTimeOut;) {
    Log::Warning("GameData load " + FormatNumber(waited, "0.0"));
    waited += Time::Delta();
    co_await NextFrame();
  }
}

void DataManager::Save(bool saveCloud) {
  if (!instance || !UserData()) return;
  const DateTime start = Time::UtcNow();
  UserData()->SetLastTimeUpdate(Time::LocalNow());
  // A catalogue that is null leaves its list in gameData untouched, so what was loaded or saved
  // earlier is written again.
  if (stages) gameData->stages = stages->StageSaveList();
  if (balls) gameData->balls = balls->ItemSaveList();
  if (characters) gameData->characters = characters->ItemSaveList();
  if (themes) gameData->themes = themes->ItemSaveList();
  LogDuration("ConvertData", start);
  FileExtend::SaveData(saveName, *gameData);
  LogDuration("SaveData", start);
  if (saveCloud) SaveCloud(*gameData, [](int) { Log::Info("SaveCloud Done!"); });
}

void DataManager::Reset() {
  FileExtend::Delete(FileExtend::SavePath(saveName));
  Preferences::DeleteAll();
  Log::Info("Reset game data");
}

void DataManager::GoogleGameServices_OnLoaded(const GameDataPtr& cloudData) {
  if (!cloudData || !cloudData->user || !UserData()) return;
  // Play time decides, and a tie keeps the local profile: with 600 seconds here, a cloud copy of
  // 600 is ignored and one of 601 is taken.
  if (UserData()->TotalTimePlay() >= cloudData->user->TotalTimePlay()) {
    Log::Info("GoogleGameServices_OnLoaded May be update To Cloud");
    return;
  }
  Log::Info("GoogleGameServices_OnLoaded Convert To Client Start");
  // Only the profile inside the record is exchanged. Pointers to the old one no longer see
  // changes, which is why OnLoaded is raised again below.
  gameData->user = cloudData->user;
  gameData->user->MendAbsurdValues();
  if (stages && !cloudData->stages.empty()) stages->ConvertToData(cloudData->stages);
  OnLoaded(gameData);
  Log::Info("GoogleGameServices_OnLoaded Convert To Client Done");
}

void DataManager::ResetAndUpdateData(bool useKestrova) {
  try {
    // The first missing asset ends the whole run through the catch below. Catalogues handled
    // before it keep their changes, as nothing is rolled back.
    Required(stageDatas).ResetData();
    if (useKestrova) {
      stageDatas->UpdateCostKestrova();
    } else {
      stageDatas->UpdateCost();
    }
    stageDatas->ValidateData();
    ResetAndPrice(Required(ballDatas));
    ResetAndPrice(Required(characterDatas));
    ResetAndPrice(Required(themeDatas));
    Log::Info("Reset and Update data to BUILD!!!");
  } catch (const std::exception& failure) {
    Log::Error("Please update and save DATA before build!!!");
    Log::Error(failure.what());
  }
}

void DataManager::ReoderStageByMidiLevel(const std::vector<StageLevel>& midiLevelDatas) {
  if (midiLevelDatas.empty()) {
    Log::Error("midiLevelDatas NUL or EMPTY -> Play to start Analysic before");
    return;
  }
  for (const auto& [id, level] : midiLevelDatas) {
    // Analysed ids without a stage are skipped. A missing stage asset throws out of this method,
    // since nothing here catches it.
    if (const StagePtr stage = Required(stageDatas).Find(id)) stage->index = level;
  }
}

}  // namespace nutmeg::data

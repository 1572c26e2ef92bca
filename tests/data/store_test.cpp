/*
 * Checks the store over whole lives of the app: launches with and without a save, what outlives a
 * relaunch, cloud data, absurd or unreadable saves, and saves that fail or are cut short. Launch
 * starts an app with a store, and Relaunch ends it in a way that saves while saveOnQuit is set, so
 * a test can change something, relaunch and look again. The last two tests fork a child process to
 * take the damage, such as a file size limit or a kill, while the parent judges by the child's
 * exit status and the shared save file.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include "data/data_test.h"
#include "engine/base/random.h"
#include "engine/io/preferences.h"

namespace nutmeg::data {
namespace {

using StoreTest = DataTest;

TEST_F(StoreTest, NothingIsThereBeforeTheLoad) {
  EXPECT_THROW(DataManager::Load(), std::runtime_error);
  Launch([](DataManager& store) { store.loadOnStart = false; });
  EXPECT_EQ(DataManager::CurrentStage(), nullptr);
  DataManager::Save(true);
  EXPECT_FALSE(Files::Exists(savePath));

  int loads = 0;
  DataManager::OnLoaded.Add(*app, [&] { ++loads; });
  EXPECT_FALSE(DataManager::instance->StartRoutine(DataManager::DoLoad()).IsRunning());
  DataManager::instance->StartRoutine(DataManager::DoLoad());
  EXPECT_EQ(loads, 1);

  DataManager::SetBallDatas(nullptr);
  // With a catalogue missing, the load waits for it, but ends after about five seconds all the
  // same.
  const RoutineHandle wait = DataManager::instance->StartRoutine(DataManager::DoLoad());
  RunFor(4.9f);
  EXPECT_TRUE(wait.IsRunning());
  RunFor(0.2f);
  EXPECT_FALSE(wait.IsRunning());
}

TEST_F(StoreTest, AFirstLaunchStartsFreshFromTheBuiltInObjects) {
  Launch();
  EXPECT_TRUE(*DataManager::IsFirstTime);
  EXPECT_EQ(User().Session(), 1);
  EXPECT_EQ(User().TotalTimePlay(), 1);
  EXPECT_EQ(Logged("CreateData in "), 1);
  EXPECT_EQ(DataManager::GameConfig(), DataManager::instance->configData->config);
  EXPECT_EQ(DataManager::CurrentStage(), DataManager::instance->stageDatas->list[0]);
  EXPECT_THAT(Ids(DataManager::ItemDatas()), ElementsAre("ball1", "ball2", "man1", "man2"));
  EXPECT_EQ(DataManager::ItemDatas()[1]->type, ItemType::Ball);
}

TEST_F(StoreTest, ProgressOutlivesTheLaunchButSettingsDoNot) {
  Launch();
  User().SetTotalCoin(70);
  Stage("b").isUnlocked = true;
  Stage("b").star = 2;
  const StagePtr own = NewItem("own", UnlockType::Local, 1, true);
  own->index = 3;
  own->screenId = ScreenId::Result;
  own->SetTrackDatas({{"file:///own.mp3", "/own.mid"}});
  DataManager::StageDatas()->list.push_back(own);
  DataManager::ThemeDatas()->list[1]->isUnlocked = true;
  DataManager::CharacterDatas()->list[1]->unlockPay = 1;
  DataManager::GameConfig()->liveAtStart = 99;

  QuitAndLaunch();
  EXPECT_FALSE(*DataManager::IsFirstTime);
  EXPECT_EQ(User().TotalCoin(), 70);
  EXPECT_EQ(User().totalStarEarn, 2);
  EXPECT_EQ(std::pair(User().VersionInstall(), User().VersionCurrent()), std::pair(build, build));
  EXPECT_THAT(Ids(DataManager::StageDatas()->UnlockedList()), ElementsAre("b", "own"));
  EXPECT_THAT(Stage("own").MidUrls(), ElementsAre("/own.mid"));
  // The screen is not part of the save, and the config is taken from the assets again: 99 goes
  // back to 3.
  EXPECT_EQ(Stage("own").screenId, ScreenId::Main);
  EXPECT_TRUE(DataManager::ThemeDatas()->list[1]->isUnlocked);
  EXPECT_EQ(DataManager::CharacterDatas()->list[1]->unlockPay, 1);
  EXPECT_EQ(DataManager::GameConfig()->liveAtStart, 3);
}

TEST_F(StoreTest, AChoiceAmongTheBuiltInItemsOutlivesTheLaunch) {
  const auto onEachCatalogue = [&](auto work) {
    Launch(&DataManager::UseBuiltInAssets);
    work(*DataManager::StageDatas());
    work(*DataManager::BallDatas());
    work(*DataManager::CharacterDatas());
    work(*DataManager::ThemeDatas());
    Relaunch();
  };
  onEachCatalogue([](auto& catalogue) {
    EXPECT_EQ(catalogue.Current(), catalogue.list[0]);
    catalogue.UnlockAll();
    catalogue.SetCurrent(catalogue.list[2]);
  });
  onEachCatalogue([](auto& catalogue) { EXPECT_EQ(catalogue.Current(), catalogue.list[2]); });
}

TEST_F(StoreTest, ASessionIsALaunchAQuarterOfAnHourAfterTheLastSave) {
  // With frames that take no time, the clock moves by the gap alone, so 899 and 900 seconds test
  // the exact edge. The gap runs from the save that Relaunch makes.
  frameTime = 0;
  Launch();
  for (const auto& [gap, session] : {std::pair(899, 1), std::pair(900, 2)}) {
    Relaunch();
    host.utcNow = host.utcNow.AddSeconds(gap);
    Launch();
    EXPECT_EQ(User().Session(), session);
  }
}

TEST_F(StoreTest, TheBackgroundSavesEvenAfterTheStateManagerHasHeardOfIt) {
  Launch([](DataManager& store) { store.saveOnPause = store.saveOnQuit = false; });
  app->SetBackground(true);
  Relaunch();
  EXPECT_FALSE(Files::Exists(savePath));

  Launch();
  app->SetBackground(true);
  EXPECT_TRUE(Files::Exists(savePath));

  Preferences::SetInt("kept", 1);
  DataManager::Reset();
  EXPECT_FALSE(Files::Exists(savePath) || Preferences::Has("kept"));
}

TEST_F(StoreTest, CloudDataIsTakenOnlyWhenItHasBeenPlayedForLonger) {
  Launch();
  const auto cloud = std::make_shared<GameData>();
  cloud->stages = {NewItem("c", UnlockType::Star, 1, true)};
  DataManager::GoogleGameServices_OnLoaded(nullptr);
  // The local profile has one second of play from its launch. An equal time keeps it; two seconds
  // replace it by the cloud's own object, not a copy.
  for (const int seconds : {1, 2}) {
    cloud->user->SetTotalTimePlay(seconds);
    DataManager::GoogleGameServices_OnLoaded(cloud);
    EXPECT_EQ(DataManager::UserData() == cloud->user, seconds == 2);
    EXPECT_EQ(Stage("c").isUnlocked, seconds == 2);
  }
}

TEST_F(StoreTest, TheBuildToolsWorkOnTheAssets) {
  Launch();
  DataManager& store = *DataManager::instance;
  // "b" has no entry and keeps its index 1, between c at 0 and a at 2; the unknown "gone" is
  // passed over.
  store.ReoderStageByMidiLevel({{"a", 2}, {"c", 0}, {"gone", 1}});
  store.stageDatas->OderByIndex();
  EXPECT_THAT(Ids(store.stageDatas->list), ElementsAre("c", "b", "a"));

  store.ballDatas = nullptr;
  store.ResetAndUpdateData(true);
  EXPECT_EQ(Stage("a").unlockPrice, 0);
  EXPECT_EQ(Logged("Please update and save DATA before build!!!"), 1);
  EXPECT_EQ(Logged("UPDATE COST"), 0);
}

TEST_F(StoreTest, AnAbsurdSaveIsBroughtBackIntoRange) {
  GameData absurd;
  UserData::Fields(*absurd.user, [](std::string_view name, auto& field) {
    using Field = std::remove_reference_t<decltype(field)>;
    // Signed covers integers and floating point, but not bool. The int line has to come after it,
    // so that coin ends at INT_MIN and the other ints stay at their maximum.
    if constexpr (std::is_signed_v<Field>) field = std::numeric_limits<Field>::max();
    if constexpr (std::is_same_v<Field, int>) field = name == "coin" ? INT_MIN : field;
    if constexpr (std::is_same_v<Field, std::string>) field = "?";
  });
  for (const char* id : {"a", "a", "own", "own"}) {
    absurd.stages.push_back(NewItem(id, UnlockType::Local, 1, true));
    absurd.stages.back()->index = -7;
  }
  absurd.stages[0]->star = 99;
  absurd.stages[0]->process = absurd.stages[0]->count = INT_MAX;
  absurd.stages[2]->star = -4;
  absurd.stages[3]->score = 500;
  absurd.stages.push_back(nullptr);
  FileExtend::SaveData("GameData", absurd);

  Launch();
  EXPECT_THAT(Ids(DataManager::StageDatas()->list), ElementsAre("a", "b", "c", "own"));
  EXPECT_EQ(std::tie(Stage("a").star, Stage("a").process), std::tuple(3, 100));
  EXPECT_LT(Stage("a").count, INT_MAX);
  EXPECT_EQ(std::tie(Stage("own").index, Stage("own").score), std::tuple(3, 500));
  EXPECT_EQ(User().TotalStar(), 3);
  EXPECT_EQ(User().TotalCoin(), 0);
  EXPECT_GT(User().Session(), 0);
}

TEST_F(StoreTest, EachUnreadableSaveIsKeptUnderAnotherName) {
  for (const std::string number : {"1", "2"}) {
    // The second round writes damage over the good save of the first. Its copy needs a new number,
    // or the first copy would be lost.
    Files::Write(savePath, "damaged " + number);
    Launch();
    EXPECT_TRUE(*DataManager::IsFirstTime);
    DataManager::Save(false);
    Relaunch();
    EXPECT_NE(FileExtend::LoadData<GameData>("GameData"), nullptr);
  }
  EXPECT_EQ(Files::ReadText(savePath + ".unreadable-1"), "damaged 1");
  EXPECT_EQ(Files::ReadText(savePath + ".unreadable-2"), "damaged 2");
  EXPECT_FALSE(Files::Exists(savePath + ".unreadable-3"));
}

/// Runs `work` in a process of its own, which exits with what that returns.
pid_t InAnotherProcess(const std::function<int()>& work) {
  const pid_t child = fork();
  // _exit skips the exit handlers and leaves the output buffers copied from the parent unwritten,
  // which would otherwise appear twice. A failed expectation in the child is not seen by the
  // parent, so the result has to come back as the exit code.
  if (child == 0) _exit(work());
  return child;
}

// Gives the status as waitpid does: an exit code of 0 is 0, but 2 is 512, and a signal has to be
// looked up with WIFSIGNALED.
int ExitStatusOf(pid_t child) {
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

TEST_F(StoreTest, AFullDiskOrAReadOnlyFolderLeavesTheLastSave) {
  const std::function<bool()> fillTheDisk = [] {
    const rlimit limit{100, 100};
    // Writing past the limit raises SIGXFSZ, which ends a process by default. Ignoring it makes
    // the write fail with an error instead.
    return signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limit) == 0;
  };
  const std::function<bool()> lockTheFolder = [&] {
    constexpr uid_t nobody = 65534;  // Root may write anywhere.
    return chmod(dataFolder.Path().c_str(), 0555) == 0 && (getuid() != 0 || setuid(nobody) == 0);
  };
  Launch();
  User().SetTotalCoin(70);
  DataManager::Save(false);

  // The order matters: the size limit and the change of user end with the child, but the folder
  // stays locked until the chmod after the loop.
  for (const auto& mishap : {fillTheDisk, lockTheFolder}) {
    const pid_t player = InAnotherProcess([&] {
      // 1 means that the mishap could not be set up, 2 that the logged failure or the old balance
      // of 70 is not there.
      if (!mishap()) return 1;
      User().SetTotalCoin(5);
      QuitAndLaunch();
      return Logged("[SaveData] Exception: GameData ") == 1 && User().TotalCoin() == 70 ? 0 : 2;
    });
    EXPECT_EQ(ExitStatusOf(player), 0);
  }
  chmod(dataFolder.Path().c_str(), 0700);
}

TEST_F(StoreTest, AKillWhileSavingLeavesTheOldSaveOrTheNewOne) {
  // Every version has another length, and says in two places which it is.
  const auto saveVersion = [](int version) {
    GameData data;
    data.user->SetTotalCoin(version);
    data.user->name.assign(200'000 + version % 7 * 10'000, 'x');
    data.themes = {{.count = version}};
    FileExtend::SaveData("GameData", data);
  };
  int version = 0;
  saveVersion(version);
  RandomStream chance;
  for (int round = 0; round < 40; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t player = InAnotherProcess([&]() -> int {
      saveVersion(++version);
      close(ready[1]);
      while (true) saveVersion(++version);
    });
    // The read below returns 0 once the last writing end is closed. Were this one left open, it
    // would wait forever; as it is, it waits until the child has finished its first save.
    close(ready[1]);
    char nothing = 0;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    usleep(chance.Range(0, 5000));  // The moment of the kill; nothing is being waited for.
    kill(player, SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(ExitStatusOf(player)));

    const GameDataPtr saved = FileExtend::LoadData<GameData>("GameData");
    ASSERT_NE(saved, nullptr);
    // The child counted in its own copy of `version`, so this one still holds the number from
    // before the round, and the child has saved at least one more.
    EXPECT_GT(saved->user->TotalCoin(), version);
    version = saved->user->TotalCoin();
    EXPECT_EQ(saved->themes.at(0).count, version);
  }
}

}  // namespace
}  // namespace nutmeg::data

/*
 * Checks the player's profile, the named counters and the statistics of a run by comparing stored
 * numbers and the events they raise. ListeningTest turns an event into a line of text, and the
 * tests compare the list of lines, so both order and silence are checked. Reading the list empties
 * it, so an expectation covers what happened since the last read. ProfileTest works on a profile
 * of its own, apart from the one the store loads, while StatisticsTest sets a run's values through
 * static functions and moves the host's clock by hand.
 */
#include <fmt/core.h>

#include <climits>

#include "core/settings/quality_manager.h"
#include "data/data_test.h"
#include "data/profile/counter_datas.h"
#include "data/statistics/game_statistics.h"
#include "engine/io/preferences.h"

namespace nutmeg::data {
namespace {

using core::GameStateManager;

/// Writes down what is announced.
class ListeningTest : public DataTest {
 protected:
  template <class... Args>
  void Listen(Event<Args...>& event, const std::string& name) {
    // The name is copied, as the handler outlives this call. The fold puts a space before each
    // argument: "coin" with 30 and 70 gives "coin 30 70", and an event without arguments gives the
    // bare name.
    event.Add(*app, [this, name](Args... args) {
      heard.push_back((name + ... + fmt::format(" {}", args)));
    });
  }

  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

 private:
  std::vector<std::string> heard;
};

class ProfileTest : public ListeningTest {
 protected:
  ProfileTest() {
    Listen(UserData::OnUserProperty, "send");
    Listen(UserData::OnCoinChanged, "coin");
    Listen(UserData::OnDiamondChanged, "diamond");
    Listen(UserData::OnStarChanged, "star");
  }

  UserData user;
};

TEST_F(ProfileTest, CurrenciesAreBookedAndAnnouncedOnChange) {
  // Coin and diamond events carry the size of the change without its sign, then the new balance.
  // The repeated 70 is silent; 100 and 80 earned make 180, and the 30 spent is booked apart.
  for (const int balance : {100, 70, 70, 150}) user.SetTotalCoin(balance);
  EXPECT_THAT(Heard(), ElementsAre("send Total_Coin 0", "coin 100 100", "send Total_Coin 30",
                                   "coin 30 70", "send Total_Coin 70", "coin 80 150"));
  EXPECT_EQ(std::tie(user.totalCoinEarn, user.totalCoinSpend), std::tuple(180, 30));

  for (const int total : {5, 5, 3}) user.SetTotalDiamond(total);
  user.SetTotalStar(2);
  EXPECT_THAT(Heard(), ElementsAre("diamond 5 5", "diamond 2 3", "star 2 2"));
  EXPECT_EQ(std::tie(user.totalDiamondSpend, user.totalStarEarn), std::tuple(2, 2));
}

TEST_F(ProfileTest, OnlyANegativeOrOverflowingBalanceIsRefused) {
  // Earning INT_MAX twice would overflow the total earned, which has to stop at INT_MAX.
  for (const int balance : {INT_MAX, 0, INT_MAX}) user.SetTotalCoin(balance);
  Heard();
  user.SetTotalCoin(-1);
  user.SetTotalCoin(INT_MAX + 1LL);
  EXPECT_EQ(user.TotalCoin(), INT_MAX);
  EXPECT_EQ(user.totalCoinEarn, INT_MAX);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ProfileTest, CountersSendOnlyChangesAboveZeroButVersionsAnyChange) {
  for (const int value : {2, 2, 0, -1}) {
    user.SetSession(value);
    user.SetTotalAdRewarded(value);
    user.SetVersionCurrent(value);
  }
  EXPECT_THAT(Heard(), ElementsAre("send Session 2", "send Ad_Rewarded 2", "send Version_Current 2",
                                   "send Version_Current 0", "send Version_Current -1"));
}

TEST_F(ProfileTest, TheTestGroupIsDrawnOnceAndSentOnEveryRead) {
  const std::string group = user.ABTesting();
  user.SetABTesting("Z");
  EXPECT_EQ(user.ABTesting(), group);
  EXPECT_THAT(Heard(), ElementsAre("send AB_Testing " + group, "send AB_Testing " + group));

  std::set<std::string> groups;
  // If the three groups are equally likely, the chance that 60 draws miss one is below one in a
  // billion.
  for (int player = 0; player < 60; ++player) groups.insert(UserData().ABTesting());
  EXPECT_THAT(groups, ElementsAre("A", "B", "C"));
}

TEST_F(ProfileTest, StarsAndUnlockedStagesAreCountedFromTheCatalogue) {
  EXPECT_EQ(user.TotalStageUnlocked(), 1);
  Launch();
  Heard();
  Stage("a").star = Stage("b").star = 2;
  Stage("a").isUnlocked = Stage("b").isUnlocked = true;
  EXPECT_EQ(user.TotalStar(), 4);
  user.SetTotalStar(4);
  EXPECT_EQ(user.TotalStageUnlocked() + user.TotalStageUnlocked(), 4);
  EXPECT_THAT(Heard(), ElementsAre("send TotalStageUnlocked 2"));
}

TEST_F(ProfileTest, NamedCountersAddUpAndAreStoredOnRequest) {
  CounterDatas counters;
  counters.stringIdList = "a,b,a";
  counters.ConvertStringToCounter();
  counters.ConvertCounterToString();
  EXPECT_EQ(counters.stringIdList, "a,b");

  EXPECT_EQ(counters.Set("a", 3, false), 3);
  EXPECT_FALSE(Preferences::Has("a"));
  EXPECT_EQ(counters.Set("a", 4, true), 7);
  counters.Set("b", 1, false);
  EXPECT_EQ(counters.Set("c", 1, true), -1);
  EXPECT_EQ(Logged("c NOT FOUND in list data"), 1);

  KillAndRelaunch();
  // Storing "a" was asked for with the second addition, so 3 + 4 comes back; "b" was kept in
  // memory alone and falls to 0.
  counters.LoadEvent();
  EXPECT_EQ(std::tuple(counters.Get("a"), counters.Get("b"), counters.Get("c")),
            std::tuple(7, 0, -1));
}

class StatisticsTest : public ListeningTest {
 protected:
  void Wait(double seconds) { host.utcNow = host.utcNow.AddSeconds(seconds); }

  GameStatistics& statistics = Make<GameStatistics>();
};

TEST_F(StatisticsTest, TheStreakAnnouncesItsRankAndItsWayToTheNext) {
  Listen(GameStatistics::OnPerfectScaleRankChanged, "rank");
  Listen(GameStatistics::OnPerfectScaleChanged, "gauge");
  // The gauge gives the streak, a rank, the steps still to go and the filled share. Rank 1 runs
  // from 4 to 12, so a streak of 5 has 7 to go and 1/8 filled. A streak that reaches or jumps past
  // a threshold shows the rank it left as full. Past 508 no further rank follows: 636 is 128 over,
  // and 384/256 gives 1.5. The fall to -5 and 0 is silent.
  const std::pair<int, std::vector<std::string>> steps[] = {
      {0, {"rank 0", "gauge 0 0 4 0"}},
      {0, {}},
      {1, {"gauge 1 0 3 0.25"}},
      {4, {"rank 1", "gauge 4 0 0 1"}},
      {5, {"gauge 5 1 7 0.125"}},
      {251, {"rank 5", "gauge 251 1 0 1"}},
      {252, {"rank 6", "gauge 252 5 0 1"}},
      {508, {"gauge 508 6 0 1"}},
      {636, {"gauge 636 6 -128 1.5"}},
      {-5, {}},
      {0, {}},
      {2, {"gauge 2 0 2 0.5"}},
  };
  for (const auto& [streak, events] : steps) {
    GameStatistics::SetPerfectToScale(streak);
    EXPECT_EQ(Heard(), events) << "at a streak of " << streak;
  }
}

TEST_F(StatisticsTest, AScreenshotNeedsTheSettingHighQualityAndTheSecondRank) {
  Listen(statistics.onTakeScreenShot, "shot");
  for (const bool isOn : {false, true}) {
    for (const core::Quality quality : {core::Quality::Normal, core::Quality::High}) {
      statistics.takeScreenShotInGame = isOn;
      core::QualityManager::quality = quality;
      // A climb from 0 to 13 passes 12, where the second rank begins. Four climbs give one shot:
      // the other three lack the setting, the quality or both.
      for (int streak = 0; streak <= 13; ++streak) GameStatistics::SetPerfectToScale(streak);
    }
  }
  EXPECT_THAT(Heard(), ElementsAre("shot 1.25"));
}

TEST_F(StatisticsTest, NumbersAreAnnouncedOnChangeButTheTotalAlways) {
  Listen(GameStatistics::OnScoreChanged, "score");
  Listen(GameStatistics::OnStarsChanged, "stars");
  Listen(GameStatistics::OnTotalProcessChanged, "total");
  Listen(GameStatistics::OnLevelChanged, "level");
  for (int round = 0; round < 2; ++round) {
    GameStatistics::SetScore(0);
    GameStatistics::SetStars(0);
    GameStatistics::SetTotalProcess(0);
    GameStatistics::SetLevel(round * 5);
  }
  EXPECT_THAT(Heard(), ElementsAre("score 0", "total 0", "level 0", "total 0"));
}

TEST_F(StatisticsTest, RankLetters) {
  StageData stage;
  std::string letters;
  // 74 and 24 sit just below the marks for A and C, and 99 just below the one for SSS.
  for (const int accuracy : {100, 99, 95, 90, 85, 80, 75, 74, 50, 25, 24}) {
    stage.arcurate = accuracy;
    letters += stage.Rank() + " ";
  }
  EXPECT_EQ(letters, "SSS SS SS S AAA AA A B B C -- ");
}

TEST_F(StatisticsTest, ARunWithAPauseAndAContinueIsBooked) {
  Launch();
  Listen(statistics.onDelScreenShot, "drop");
  StageData& stage = Stage("a");
  Stage("b").star = 1;

  GameStateManager::Init();
  GameStateManager::Play();
  GameStateManager::Pause();
  GameStateManager::Play();
  Wait(20.9);
  GameStatistics::SetProcess(0.456f);
  GameStatistics::SetStars(1);
  GameStateManager::GameOver();
  // 0.456 is cut to 45, not rounded to 46.
  EXPECT_EQ(std::tie(stage.process, stage.star, stage.totalFail), std::tuple(45, 1, 1));
  EXPECT_THAT(Heard(), ElementsAre("drop"));

  Wait(100);
  GameStateManager::RebornContinue();
  Wait(30);
  GameStatistics::SetProcess(1);
  GameStatistics::SetStars(3);
  GameStateManager::Complete();
  EXPECT_EQ(std::tie(stage.count, stage.totalPlay, stage.totalReborn, stage.totalComplete),
            std::tuple(2, 2, 1, 1));
  // 20.9 and 30 seconds of play make 50 whole seconds; the 100 between the game over and the
  // continue are left out. The player's total below is one more, for the second that the launch
  // itself books.
  EXPECT_EQ(stage.totalTimePlay, 50);
  EXPECT_EQ(
      std::tuple(User().TotalPlay(), User().TotalTimePlay(), User().TotalStar(), User().level),
      std::tuple(2, 51, 4, 4));

  // A worse run, during which the clock is set back, takes nothing away.
  GameStateManager::Restart();
  Wait(-3600);
  GameStatistics::SetProcess(0.1f);
  GameStatistics::SetStars(0);
  GameStateManager::GameOver();
  EXPECT_EQ(std::tie(stage.process, stage.star, stage.totalRestart, stage.totalTimePlay),
            std::tuple(100, 3, 1, 50));
}

TEST_F(StatisticsTest, WithoutAStageNothingIsBooked) {
  Launch([](DataManager& store) { store.stageDatas->list.clear(); });
  GameStateManager::Init();
  GameStateManager::Play();
  Wait(10);
  GameStateManager::Complete();
  // The 1 is there from the launch; ten seconds without a stage add nothing.
  EXPECT_EQ(std::tuple(User().TotalPlay(), User().TotalTimePlay()), std::tuple(0, 1));
}

}  // namespace
}  // namespace nutmeg::data

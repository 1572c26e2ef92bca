// The result screen and its offer to continue, made by hand as the scene would.

#include <gmock/gmock.h>

#include "core/state/game_state_manager.h"
#include "data/statistics/game_statistics.h"
#include "data/store/data_manager.h"
#include "engine/app/input.h"
#include "engine/ui/canvas.h"
#include "screens/coins/coin_manager.h"
#include "screens/result/ui_game_over.h"
#include "screens/result/ui_new_unlock.h"
#include "screens/rewards/ui_reward.h"
#include "support/engine_test.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::screens {
namespace {

using core::GameState;
using core::GameStateManager;
using data::DataManager;
using data::GameStatistics;
using data::RebornBy;
using testing::ElementsAre;

// Builds the result screen with its offer to continue, then loses or completes runs and answers
// the screen by taps, by the back key or by waiting. Statistics are written first, then the state
// is changed, and then `Show` is called, since the screen takes its course from what it finds at
// that time. A loss may open the offer, which leads back into the run or on to the result; the
// result counts up, keeps the song's records and credits the diamonds when it is left. The tests
// read the texts, the state and the balance.
class ResultTest : public test::EngineTest {
 protected:
  ResultTest() {
    Make<core::GameStateManager>();
    Make<DataManager>([](DataManager& store) { store.UseBuiltInAssets(); });
    Build([this](Node& root) {
      root.Add<Canvas>();
      root.Add<ui::UIManager>();
      result = &BuildScreen(root);
    });
    Step(2);
    DataManager::UserData()->SetTotalCoin(1000);
  }

  // The size gives a tap something to hit, and the place keeps buttons apart: `Free` and `Coins`
  // are 60 wide and lie 100 from each other, so a tap on one cannot land on the other.
  template <class T>
  static T& Part(Node& parent, const std::string& name, Vec2 at = {0, 0}) {
    Node& node = parent.AddChild(name);
    node.SetSize({60, 40});
    node.SetAnchoredPosition(at);
    return node.Add<T>();
  }

  static ui::UIAnimation& Panel(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name);
    node.SetSize({480, 854});
    auto& panel = node.Add<ui::UIAnimation>();
    panel.dontPlayWithParent = true;
    return panel;
  }

  UIGameOver& BuildScreen(Node& root) {
    ui::UIAnimation& screen = Panel(root, "Result");
    screen.navigation = ui::UIAnimation::NavigationType::Screen;
    auto& over = screen.node.Add<UIGameOver>();
    over.anim = screen;
    ui::UIAnimation& offer = Panel(screen.node, "Offer");
    over.animContinue = offer;
    over.rebornByDes = Part<Text>(offer.node, "Des");
    over.rebornByCountDownText = Part<Text>(offer.node, "Seconds");
    over.rebornByInfo = Part<Text>(offer.node, "Info");
    over.noThanksButton = Part<Button>(offer.node, "NoThanks", {0, -200});
    over.rebornByFreeButton = Part<Button>(offer.node, "Free", {0, -100});
    over.rebornByCoinButton = Part<Button>(offer.node, "Coins", {-100, -100});
    over.rebornByCoinDes = Part<Text>(over.rebornByCoinButton->node, "Price");

    ui::UIAnimation& shown = Panel(screen.node, "ResultPanel");
    over.animResult = shown;
    for (int i = 0; i < 3; ++i) over.starImages.emplace_back(Part<Image>(shown.node, "Star"));
    over.score = Part<Text>(shown.node, "Score");
    over.stageSubName = Part<Text>(shown.node, "Best");
    over.accurate = Part<Text>(shown.node, "Accuracy");
    over.combo = Part<Text>(shown.node, "Combo");
    over.coin = Part<Text>(shown.node, "Coin");
    over.scaleCoin = Part<Text>(shown.node, "ScaleCoin");
    over.scaleCoinDetail = Part<Text>(shown.node, "Detail");
    // The button hangs below this node, so switching the group switches the button with it.
    over.scaleCoinGroup = shown.node.AddChild("Multiplier");
    over.scaleCoinButton = Part<Button>(*over.scaleCoinGroup, "MultiplyCoins", {150, 0});
    over.backButton = Part<Button>(shown.node, "Home", {-150, -300});
    over.restartButton = Part<Button>(shown.node, "Restart", {0, -300});
    auto& reward = Part<UIReward>(shown.node, "Reward");
    over.uiReward = reward;
    for (int i = 0; i < 2; ++i) {
      ui::UIAnimation& card = Panel(shown.node, "Card");
      card.node.SetSize({200, 100});
      auto& unlock = card.node.Add<UINewUnlock>();
      unlock.anim = card;
      unlock.button = card.node.Add<Button>();
      unlock.icon = Part<Image>(card.node, "Icon");
      unlock.title = Part<Text>(card.node, "Title");
      over.uiNewUnlocks.emplace_back(unlock);
    }
    return over;
  }

  // The tap goes through the screen at the button's place and not straight to its handler, so the
  // button must be on show and in reach for it to count.
  void Tap(const Button& button) {
    TapAt(button.node.GetInParents<Canvas>()->WorldToScreen(button.node.Position()));
  }
  // A frame passes with each press, so that presses in a row are taken one by one.
  void PressBack() {
    Input::Post(Key::Back);
    Step();
  }

  /// A run lost at that progress, and the screen told of it.
  void Lose(float progress) {
    // The progress has to be there before the screen is told, as it decides on the offer: 0.26
    // gets one, 0.25 does not.
    GameStatistics::SetProcess(progress);
    GameStateManager::GameOver();
    result->Show(GameState::GameOver);
  }
  std::string Seconds() const { return result->rebornByCountDownText->text; }
  bool IsShown(const Button& button) const { return button.node.IsActiveInScene(); }

  // Set while the constructor builds the scene; the scene owns the screen, and this only points to
  // it.
  UIGameOver* result = nullptr;
};

TEST_F(ResultTest, TheOfferCountsDownFromFiveAndLetsThePlayerDeclineFromThree) {
  Lose(0.26f);
  EXPECT_EQ(Seconds(), "5");
  EXPECT_EQ(result->rebornByDes->text, "second chance");
  ASSERT_TRUE(RunUntil([this] { return Seconds() == "4"; }, 1));
  EXPECT_FALSE(IsShown(*result->noThanksButton));

  std::vector<std::string> counts{Seconds()};
  const bool ended = RunUntil(
      [&] {
        // Only a change is noted, so the list shows both that no number is left out and that none
        // comes back.
        if (Seconds() != counts.back()) counts.push_back(Seconds());
        return Seconds() == "!?";
      },
      7);
  ASSERT_TRUE(ended);
  EXPECT_THAT(counts, ElementsAre("4", "3", "2", "1", "0", "!?"));
  EXPECT_TRUE(IsShown(*result->noThanksButton));
  RunFor(1);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::GameOver)
      << "The offer waits for an answer";
}

TEST_F(ResultTest, EachPressOfTheBackKeyTakesASecondOffTheCountdown) {
  Lose(0.5f);
  ASSERT_TRUE(RunUntil([this] { return Seconds() == "4"; }, 1));
  PressBack();
  PressBack();
  PressBack();
  // Three presses and this step are four frames in all, too short for the clock to matter: 4 - 3 =
  // 1 comes from the key alone.
  Step();
  EXPECT_EQ(Seconds(), "1");
}

TEST_F(ResultTest, ALossAtAQuarterOrLessGoesStraightToTheResult) {
  Lose(0.25f);
  EXPECT_TRUE(RunUntil([this] { return result->Status() == ui::UIAnimStatus::IsShow; }, 5));
  // The text is still as it was built, so no countdown has begun.
  EXPECT_EQ(Seconds(), "");
}

TEST_F(ResultTest, ACoinContinueCostsMoreEachTimeAndIsPaidOnceHoweverOftenItIsTapped) {
  result->rebornBy = RebornBy::Coin;
  // Each continue costs 50 more than the last. From 1000 the balance goes to 950, 850 and 700.
  const int prices[] = {50, 100, 150};
  int balance = CoinManager::TotalCoin();
  for (const int price : prices) {
    SCOPED_TRACE(price);
    Lose(0.5f);
    ASSERT_TRUE(RunUntil([this] { return IsShown(*result->rebornByCoinButton); }, 2));
    EXPECT_EQ(result->rebornByCoinDes->text, "-" + std::to_string(price));
    Tap(*result->rebornByCoinButton);
    // The second tap comes before the state has been seen to change, and must not be charged
    // again.
    Tap(*result->rebornByCoinButton);
    EXPECT_TRUE(
        RunUntil([] { return GameStateManager::CurrentState() == GameState::RebornContinue; }, 2));
    balance -= price;
    EXPECT_EQ(CoinManager::TotalCoin(), balance);
    // The run has to be going again before it can be lost the next time.
    GameStateManager::Play();
  }
  // Three continues are all that a run has.
  Lose(0.5f);
  EXPECT_TRUE(RunUntil([this] { return result->Status() == ui::UIAnimStatus::IsShow; }, 5));
}

TEST_F(ResultTest, TooFewDiamondsForTheContinueChangeNothing) {
  result->rebornBy = RebornBy::Coin;
  // One short of the first price of 50, so the button is there but cannot be paid.
  DataManager::UserData()->SetTotalCoin(49);
  Lose(0.5f);
  ASSERT_TRUE(RunUntil([this] { return IsShown(*result->rebornByCoinButton); }, 2));
  Tap(*result->rebornByCoinButton);
  RunFor(1);
  EXPECT_EQ(CoinManager::TotalCoin(), 49);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::GameOver);
}

TEST_F(ResultTest, DecliningLeadsToTheResultAndLeavingItCreditsTheDiamondsOnce) {
  GameStatistics::SetStars(2);
  Lose(0.5f);
  ASSERT_TRUE(RunUntil([this] { return IsShown(*result->noThanksButton); }, 3));
  Tap(*result->noThanksButton);
  ASSERT_TRUE(RunUntil([this] { return IsShown(*result->backButton); }, 5));
  RunFor(0.5f);  // The buttons come when the last count starts.
  EXPECT_EQ(result->coin->text, "15");
  // The multiplied amount is five times the plain one: 15 * 5 = 75.
  EXPECT_EQ(result->scaleCoin->text, "75");
  const int before = CoinManager::TotalCoin();
  Tap(*result->backButton);
  // Leaving twice in a row must still credit 15 and not 30.
  Tap(*result->backButton);
  EXPECT_TRUE(RunUntil([] { return GameStateManager::CurrentState() == GameState::Idle; }, 2));
  EXPECT_EQ(CoinManager::TotalCoin(), before + 15);
}

TEST_F(ResultTest, DiamondsThatAResultLeftUncreditedAreKeptWithASmallerMultiplier) {
  struct Case {
    int leftOver, multiplier;
  };
  for (const auto [leftOver, multiplier] : {Case{10, 5}, Case{15, 3}, Case{20, 2}}) {
    SCOPED_TRACE(leftOver);
    // Set anew for each case, since the result is left here without a credit. The multiplier
    // follows what was left over and not the sum shown: 15 left over gives x3, while the 15 earned
    // with two stars above came with x5.
    GameStatistics::coinEarn = leftOver;
    // Without stars the run adds nothing of its own, so the sum shown is just what was left over.
    GameStatistics::SetStars(0);
    GameStateManager::Complete();
    result->Show(GameState::Complete);
    ASSERT_TRUE(RunUntil([this] { return IsShown(*result->restartButton); }, 5));
    RunFor(0.5f);
    EXPECT_EQ(result->coin->text, std::to_string(leftOver));
    EXPECT_EQ(result->scaleCoinDetail->text, "x" + std::to_string(multiplier));
    // Leaving it by the state alone, as the menu's return does, credits nothing.
    result->Hide();
    RunFor(1);
  }
}

TEST_F(ResultTest, APopupOverTheOfferHoldsTheCountdownAndAFailedVideoStartsItAgain) {
  ui::UIAnimation* box = nullptr;
  Build([&box](Node& root) {
    box = &Panel(root, "Box");
    box->navigation = ui::UIAnimation::NavigationType::Popup;
  });
  Lose(0.5f);
  ASSERT_TRUE(RunUntil([this] { return Seconds() == "3"; }, 3));
  // Two seconds under the popup would otherwise bring the count from 3 to about 1.
  box->Show(true);
  RunFor(2);
  EXPECT_EQ(Seconds(), "3");
  box->Hide();
  ASSERT_TRUE(RunUntil([this] { return Seconds() == "2"; }, 3));

  // Without an ad network the video fails at once: the countdown is whole again.
  result->RebornByAds();
  // Two frames later the count already reads 4, up from the 2 before the video: it started over
  // instead of going on.
  Step(2);
  EXPECT_EQ(Seconds(), "4");
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::GameOver);
}

TEST_F(ResultTest, TheResultCountsUpAgainstTheSongsBestAndKeepsTheRecords) {
  data::StageData& song = *DataManager::CurrentStage();
  struct Case {
    int best, points, accuracy;
    const char *score, *line, *accurate;
  };
  for (const auto [best, points, accuracy, shown, line, accurate] :
       {Case{55, 60, 80, "60", "New RECORD", "80<size=14>%</size>"},
        Case{120, 100, 0, "100", "Best score 120", "--"},
        Case{40, 0, 30, "--", "", "30<size=14>%</size>"}}) {
    SCOPED_TRACE(points);
    // The screen raises these records when a run beats them, so both are put back for each case.
    // The first one lifts the accuracy from 50 to 80, which the next would otherwise start from.
    song.score = best;
    song.arcurate = 50;
    GameStatistics::SetScore(points);
    GameStatistics::Accurate = accuracy;
    GameStatistics::Combo = 12;
    GameStateManager::Complete();
    result->Show(GameState::Complete);
    ASSERT_TRUE(RunUntil([this] { return IsShown(*result->restartButton); }, 5));
    RunFor(0.5f);
    // A zero is shown as "--", for the points as well as for the accuracy. Without points the line
    // below stays empty too, even though the song has a best of 40.
    EXPECT_EQ(result->score->text, shown);
    EXPECT_EQ(result->stageSubName->text, line);
    EXPECT_EQ(result->accurate->text, accurate);
    // Records only go up: 60 replaces 55, while 100 leaves 120 as it is. The accuracy likewise
    // becomes 80 once and stays at 50 in the other cases.
    EXPECT_EQ(song.score, std::max(best, points));
    EXPECT_EQ(song.arcurate, std::max(50, accuracy));
    EXPECT_EQ(song.combo, 12);
    Tap(*result->restartButton);
    ASSERT_TRUE(RunUntil([] { return GameStateManager::CurrentState() == GameState::Restart; }, 2));
    // Restarting from the result also marks the song as replayed, besides changing the state.
    EXPECT_EQ(song.screenId, data::ScreenId::Replay);
  }
}

}  // namespace
}  // namespace nutmeg::screens

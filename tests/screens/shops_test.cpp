/*
 * Drives the ball and character shops through their buttons and checks what the player sees, owns
 * and has saved. One templated fixture serves both: it loads the data, adds the coin and ad
 * managers, then builds a panel whose rows are copied from a bare template. Tests usually set
 * prices, coins or stars first, since rows are filled on opening, then open the shop, find a row
 * by id and click its buttons. Simulated time has to run between steps, because the notice and the
 * stage load wait for the popup's animation to end.
 */
#include "data/records/game_data.h"
#include "engine/ui/canvas.h"
#include "screens/coins/coin_manager.h"
#include "screens/shops/popup_ball.h"
#include "screens/shops/popup_character.h"
#include "screens_test.h"
#include "services/ads/ads_manager.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::screens {
namespace {

using core::GameState;
using core::GameStateManager;
using data::DataManager;
using data::UnlockType;
using services::AdEvent;
using services::AdsManager;
using services::AdType;

// Works for either row type, since both have the same control fields. The row component sits on
// the root and its controls sit on a child card. It is handed to a template as the build function,
// so it takes nothing but the root node.
template <class Row>
void BuildRow(Node& root) {
  root.SetSize({100, 140});
  auto& row = root.Add<Row>();
  Node& card = root.AddChild("Card");
  const auto button = [&card](const char* name) -> Button& {
    return card.AddChild(name).Add<Button>();
  };
  const auto label = [&card](const char* name) -> Text& { return card.AddChild(name).Add<Text>(); };
  row.button = button("Select");
  row.buttonPlay = button("Play");
  row.buttonUnlockCoin = button("Buy");
  row.buttonUnlockCoinPrice = label("Diamonds");
  row.buttonUnlockAds = button("Watch");
  row.buttonUnlockAdsPrice = label("Videos");
  row.buttonUnlockStar = button("Stars");
  row.buttonUnlockStarPrice = label("Star price");
  row.index = label("Number");
  row.imageMain = card.AddChild("Picture").Add<Image>();
  row.lockObject = card.AddChild("Lock");
  row.noticeObj = card.AddChild("New");
}

/// A shop over the built-in catalogue, with rows of bare controls, an ad facade and a counter.
template <class Shop>
class ShopTest : public ScreensTest {
 protected:
  using Row = typename Shop::RowType;

  // The ad listener is set before the shop is built, so offers made while the shop starts or opens
  // are recorded too. Tests that count offers therefore clear the list first.
  void SetUp() override {
    LoadData();
    Build([](Node& node) { node.Add<CoinManager>(); }, "Coins");
    Build([](Node& node) { node.Add<AdsManager>(); }, "Ads");
    AdsManager::OnStateChanged = [this](AdType type, AdEvent event, const std::string&,
                                        const std::string& item) {
      // Only offers of reward videos are kept, as the id of what they would pay for: a ball's id,
      // or get_coin for the diamond video.
      if (type == AdType::VideoReward && event == AdEvent::Offer) offers.push_back(item);
    };
    Build(
        [this](Node& node) {
          node.Add<Canvas>();
          node.Add<ui::UIManager>();
          Node& panel = node.AddChild("Shop");
          panel.Add<ui::UIAnimation>().navigation = ui::UIAnimation::NavigationType::Popup;
          auto& made = panel.Add<Shop>();
          made.item = Template("Row", BuildRow<Row>).Instantiate(panel);
          made.contentRect = panel.AddChild("Content");
          made.notice = node.AddChild("Notice");
          made.coinGetWatchAVideoButton = panel.AddChild("Video").Add<Button>();
          made.coinGetWatchAVideoStatus = panel.AddChild("Reward").Add<Text>();
          shop = &made;
        },
        "UI");
    // Opening reports the diamond offer only in the menu state, so the fixture enters it before
    // any test opens the shop.
    GameStateManager::Idle(true);
    Step(2);
  }

  // One second is enough for the show animation to end, which is when the notice is raised.
  void Open() {
    shop->Show();
    RunFor(1);
  }

  // Throws with the id when no row matches, so a misspelt id fails by name. Tests keep the
  // returned reference across purchases and expect the same row to be refreshed in place.
  Row& RowOf(const std::string& id) {
    for (const Ref<Row>& row : shop->objList) {
      if (row->data->id == id) return *row;
    }
    throw std::runtime_error("no row of " + id);
  }

  // Clicks the main button of the row, which selects the item without buying or playing it, then
  // steps once so the change reaches the controls.
  void Select(const std::string& id) {
    RowOf(id).button->onClick();
    Step();
  }

  static bool Shows(const Component* control) { return control->node.IsActive(); }
  bool NoticeShows() const { return shop->notice->IsActive(); }

  Shop* shop = nullptr;
  std::vector<std::string> offers;
};

using BallShop = ShopTest<PopupBall>;
using CharacterShop = ShopTest<PopupCharacter>;

TEST_F(BallShop, TheExactPriceBuysAndSavesAndOneLessDoesNot) {
  // One diamond short of the price of 60. The click must leave both the lock and the balance as
  // they were.
  CoinManager::SetTotalCoin(59);
  Open();
  Select("ball_sunburst");
  BallUI& row = RowOf("ball_sunburst");
  EXPECT_TRUE(Shows(row.buttonUnlockCoin));
  EXPECT_EQ(row.buttonUnlockCoinPrice->text, "60");
  row.buttonUnlockCoin->onClick();
  EXPECT_FALSE(row.data->isUnlocked);
  EXPECT_EQ(CoinManager::TotalCoin(), 59);

  CoinManager::SetTotalCoin(60);
  // The same row is clicked again without reopening the shop, so the balance must be checked at
  // the click. 60 less 60 leaves 0.
  row.buttonUnlockCoin->onClick();
  Step();
  EXPECT_TRUE(row.data->isUnlocked);
  EXPECT_EQ(CoinManager::TotalCoin(), 0);
  EXPECT_EQ(DataManager::CurrentBall()->id, "ball_sunburst");
  EXPECT_TRUE(Shows(row.buttonPlay));
  EXPECT_FALSE(Shows(row.buttonUnlockCoin));
  const auto& saved = DataManager::gameData->balls;
  EXPECT_TRUE(std::ranges::any_of(saved, [](const data::ItemSave& ball) {
    return ball.id == "ball_sunburst" && ball.isUnlocked && ball.isSelected;
  })) << "saved at once";
}

TEST_F(BallShop, AVideoPriceUnlocksOnTheLastVideoAndEveryVideoIsSaved) {
  User().isVIP = true;  // Whose videos succeed at once.
  const auto candy = DataManager::BallDatas()->Find("ball_candy");
  // Changed before opening, so the row is filled with the new price.
  candy->unlockPrice = 3;
  Open();
  Select("ball_candy");
  BallUI& row = RowOf("ball_candy");
  // The label shows the videos still to watch. It reads 3, 2 and 1 before the three clicks, and
  // the item must stay locked until the third.
  for (const char* left : {"3", "2", "1"}) {
    EXPECT_EQ(row.buttonUnlockAdsPrice->text, left);
    EXPECT_FALSE(candy->isUnlocked);
    row.buttonUnlockAds->onClick();
    Step();
    // Looked up anew in each round, so the saved count is compared with the live one after every
    // video, not just at the unlock.
    const auto& saved = DataManager::gameData->balls;
    EXPECT_TRUE(std::ranges::any_of(saved, [&](const data::ItemSave& ball) {
      return ball.id == "ball_candy" && ball.unlockPay == candy->unlockPay;
    }));
  }
  EXPECT_TRUE(candy->isUnlocked);
  EXPECT_EQ(DataManager::CurrentBall(), candy);
  EXPECT_TRUE(Shows(row.buttonPlay));
}

TEST_F(BallShop, ALockedVideoItemIsOfferedOnceEachTimeItBecomesSelected) {
  Open();
  offers.clear();
  Select("ball_candy");
  // The row is already selected, so this click must not add a second offer.
  Select("ball_candy");
  EXPECT_EQ(offers, std::vector<std::string>{"ball_candy"});
  // Moving to an item priced in stars adds no video offer. Coming back to the candy ball does,
  // which makes two.
  Select("ball_retro");
  Select("ball_candy");
  EXPECT_EQ(offers, std::vector<std::string>(2, "ball_candy"));
}

TEST_F(BallShop, AStarPriceReachedUnlocksWhenTheRowIsFilledWithoutASave) {
  const auto retro = DataManager::BallDatas()->Find("ball_retro");
  // Exactly the price of five stars, set before opening because the unlock happens while the row
  // is filled.
  User().SetTotalStar(retro->unlockPrice);
  Open();
  EXPECT_TRUE(retro->isUnlocked);
  EXPECT_EQ(RowOf("ball_retro").buttonUnlockStarPrice->text, "5/5");
  EXPECT_FALSE(std::ranges::any_of(DataManager::gameData->balls, [](const data::ItemSave& ball) {
    return ball.id == "ball_retro";
  })) << "not saved yet";
  Select("ball_retro");
  EXPECT_TRUE(Shows(RowOf("ball_retro").buttonPlay));
}

TEST_F(BallShop, PlayingChoosesTheItemAfterTheShopHasHiddenAndLoadsTheStage) {
  User().SetTotalStar(5);
  Open();
  Select("ball_retro");
  RowOf("ball_retro").buttonPlay->onClick();
  // Right after the click the state is unchanged. The choice of ball and the stage load follow
  // once the popup has finished hiding.
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Idle);
  RunFor(1);
  EXPECT_FALSE(shop->node.IsActive());
  EXPECT_EQ(DataManager::CurrentBall()->id, "ball_retro");
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::LoadGame);
}

TEST_F(BallShop, TheFirstOpeningRaisesTheNoticeAtItsEndAndLaterOnesOnlyHighlight) {
  shop->Show();
  EXPECT_FALSE(NoticeShows()) << "hidden at once";
  RunFor(1);
  EXPECT_TRUE(NoticeShows()) << "raised when the show ends";
  ASSERT_TRUE(shop->currentUI);
  EXPECT_TRUE(shop->currentUI->IsSelected()) << "the suggestion is highlighted";

  shop->Hide();
  RunFor(1);
  shop->Show();
  RunFor(1);
  EXPECT_FALSE(NoticeShows()) << "within five minutes";
  EXPECT_TRUE(shop->currentUI->IsSelected());

  // Moves the last notice 301 seconds back, one past the five-minute limit of 300, so the test
  // need not wait.
  shop->lastTimeNotice = shop->lastTimeNotice.AddSeconds(-301);
  shop->Sugessstion();
  EXPECT_TRUE(NoticeShows());
}

TEST_F(BallShop, OutsideTheMenuOpeningReportsNoOffer) {
  GameStateManager::LoadGame();
  offers.clear();
  Open();
  EXPECT_THAT(offers, testing::Not(testing::Contains("get_coin")));
  // The offer is reported as the shop opens, so after the return to the menu it has to be hidden
  // and shown again.
  GameStateManager::Idle(true);
  shop->Hide();
  RunFor(1);
  Open();
  EXPECT_THAT(offers, testing::Contains("get_coin"));
}

TEST_F(BallShop, TheDiamondVideoCreditsItsRewardAndRefreshesTheRows) {
  User().isVIP = true;
  Open();
  EXPECT_EQ(shop->coinGetWatchAVideoStatus->text, "+35");
  shop->coinGetWatchAVideoButton->onClick();
  Step();
  EXPECT_EQ(CoinManager::TotalCoin(), 35);
  // In the ball shop the refresh after a credit leaves no row highlighted. The character shop
  // behaves differently, as its own refresh test shows.
  for (const Ref<BallUI>& row : shop->objList) EXPECT_FALSE(row->IsSelected());
}

TEST_F(CharacterShop, ASecondSuggestionWithinFiveMinutesDoesNothing) {
  shop->CheckHasNewUnlock();
  EXPECT_TRUE(NoticeShows());
  // Lowered by hand, so that a second raise would be visible.
  shop->notice->SetActive(false);
  shop->CheckHasNewUnlock();
  EXPECT_FALSE(NoticeShows());
}

TEST_F(CharacterShop, ARefreshHighlightsTheCurrentRowAgain) {
  Open();
  // Adding coins is enough to refresh the rows; the shop is not reopened.
  CoinManager::Add(35);
  Step();
  ASSERT_TRUE(shop->currentUI);
  const CharacterUI& row = *shop->currentUI;
  EXPECT_TRUE(row.IsSelected());
  // The suggestion decides which row is current, so the expected buttons are worked out from its
  // item instead of being fixed.
  const bool unlocked = row.data->isUnlocked;
  EXPECT_EQ(Shows(row.buttonPlay), unlocked);
  EXPECT_EQ(Shows(row.buttonUnlockCoin), !unlocked && row.data->unlockType == UnlockType::Coin);
}

TEST_F(BallShop, AnEmptyCatalogueHasNoRowsAndHidesTheNotice) {
  DataManager::BallDatas()->list.clear();
  // Raised beforehand, so the final check proves that the shop lowered it.
  shop->notice->SetActive(true);
  Open();
  EXPECT_TRUE(shop->objList.empty());
  EXPECT_FALSE(shop->currentUI);
  // Clears the time of the last notice, so the five-minute limit cannot be what keeps the notice
  // down.
  shop->lastTimeNotice = {};
  shop->Sugessstion();
  EXPECT_FALSE(NoticeShows());
}

}  // namespace
}  // namespace nutmeg::screens

// The star-reward bar and the gift popup, made by hand as the scene would.

#include <gmock/gmock.h>

#include "data/catalogue/item_datas.h"
#include "data/profile/user_data.h"
#include "data/store/data_manager.h"
#include "engine/ui/canvas.h"
#include "screens/rewards/popup_reward.h"
#include "screens/rewards/ui_reward.h"
#include "support/engine_test.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::screens {
namespace {

using data::DataManager;

// The constructor does the whole setup, so each test body starts with the store loaded and both
// screens already stepped twice. The two pointers are filled inside the build callback and stay
// valid because the nodes belong to the scene, not to the fixture.
class RewardTest : public test::EngineTest {
 protected:
  RewardTest() {
    Make<DataManager>([](DataManager& store) { store.UseBuiltInAssets(); });
    Build([this](Node& root) {
      root.Add<Canvas>();
      root.Add<ui::UIManager>();
      popup = &BuildPopup(root);
      bar = &BuildBar(root);
    });
    Step(2);
  }

  // Adds a named child of fixed size and returns the component put on it, so the result can be
  // assigned straight to a screen's field.
  template <class T>
  static T& Part(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name);
    node.SetSize({60, 40});
    return node.Add<T>();
  }

  static PopupReward& BuildPopup(Node& root) {
    Node& node = root.AddChild("Popup");
    node.SetSize({400, 500});
    auto& reward = node.Add<PopupReward>();
    auto& anim = node.Add<ui::UIAnimation>();
    anim.navigation = ui::UIAnimation::NavigationType::Popup;
    reward.anim = anim;
    reward.giftCanvas = node.AddChild("Gift");
    reward.giftTransform = reward.giftCanvas->AddChild("Box");
    reward.rewardCanvas = node.AddChild("Reward");
    // The reward's transform is the canvas node itself, while the gift has a separate box node
    // below its canvas.
    reward.rewardTransform = reward.rewardCanvas;
    reward.imageReward = Part<Image>(*reward.rewardCanvas, "Picture");
    reward.clampButton = Part<Button>(node, "Open");
    reward.selectButton = Part<Button>(node, "Select");
    reward.titleReward = Part<Text>(node, "Title");
    return reward;
  }

  // Leaves the video button unset, so the tests that use the bar as built also cover a bar without
  // one. The last test adds it by hand.
  static UIReward& BuildBar(Node& root) {
    Node& node = root.AddChild("Bar");
    auto& reward = node.Add<UIReward>();
    reward.sliderProcess = Part<Slider>(node, "Slider");
    reward.processStatus = Part<Text>(node, "Status");
    reward.clampButton = Part<Button>(node, "Claim");
    return reward;
  }

  static void SetStars(int stars) { DataManager::UserData()->SetTotalStar(stars); }
  // Reads the popup through its static instance, so lambdas without a capture can call it. Any
  // status other than hidden counts as up.
  static bool IsPopupUp() {
    return PopupReward::instance->anim->Status() != ui::UIAnimStatus::IsHide;
  }

  PopupReward* popup = nullptr;
  UIReward* bar = nullptr;
};

TEST_F(RewardTest, TheBarMovesToThePlayersStarsAndOpensTheGiftOnceAtItsPrice) {
  bar->Init(true);
  ASSERT_NE(bar->RewardData(), nullptr) << "A locked ball or character that stars unlock";
  // Kept in a local, because the bar moves on to another target after the claim and the test still
  // has to look at this one.
  const data::ItemPtr target = bar->RewardData();
  EXPECT_EQ(target->unlockType, data::UnlockType::Star);
  RunFor(1);
  EXPECT_FALSE(IsPopupUp()) << "Without stars nothing opens";

  // Exactly the price, the lowest total that should open the gift.
  SetStars(target->unlockPrice);
  bar->Init(true);
  ASSERT_TRUE(RunUntil([] { return IsPopupUp(); }, 2));
  EXPECT_EQ(bar->Process(), target->unlockPrice);
  EXPECT_EQ(popup->titleReward->text, target->name + " unlocked");

  // Another claim while the gift is up hands nothing more over.
  const int targetsChosen = UIReward::ProcessCount();
  // Bar and popup are both claimed here and again after the unlock. Four calls in all may raise
  // the count of chosen targets by only one.
  bar->Clamp();
  popup->Clamp();
  ASSERT_TRUE(RunUntil([&] { return target->isUnlocked; }, 3));
  bar->Clamp();
  popup->Clamp();
  RunFor(1.5f);
  EXPECT_NE(bar->RewardData(), target);
  EXPECT_EQ(UIReward::ProcessCount(), targetsChosen + 1) << "One next target, for one gift";
}

TEST_F(RewardTest, AGiftWithoutAPictureOrTextsLeavesThemOutAndClosesByItself) {
  int opened = 0;
  // With automatic claiming and hiding the test never calls Clamp: the callback must run and the
  // popup must close without help. The counter is read again after closing, to catch a second
  // call.
  PopupReward::Show([&] { ++opened; }, {}, "", "", nullptr, /*autoClamp=*/true,
                    /*autoHideOnClamp=*/true, /*canClamp=*/true, /*canClampByAd=*/false);
  ASSERT_TRUE(RunUntil([&] { return opened == 1; }, 3));
  EXPECT_FALSE(popup->titleReward->node.IsActive());
  EXPECT_FALSE(popup->imageReward->node.IsActive());
  EXPECT_FALSE(popup->selectButton->node.IsActive());
  EXPECT_TRUE(RunUntil([] { return !IsPopupUp(); }, 4));
  EXPECT_EQ(opened, 1);
}

TEST_F(RewardTest, TheNextTargetReachedOnlyHighlightsAndAVideoMayMakeUpForAFewStars) {
  // Enough stars for the first target and for the one after it, which the later half of this test
  // relies on.
  SetStars(100);
  bar->Init(true);
  ASSERT_TRUE(RunUntil([] { return IsPopupUp(); }, 2));
  const data::ItemPtr first = bar->RewardData();
  ASSERT_EQ(first->type, data::ItemType::Ball) << "A ball's gift waits for its claim";
  // Gives the open popup time in which it could unlock the ball unasked.
  RunFor(1);
  EXPECT_FALSE(first->isUnlocked);
  popup->Clamp();
  ASSERT_TRUE(RunUntil([&] { return first->isUnlocked; }, 3));
  popup->selectButton->onClick();
  EXPECT_EQ(DataManager::CurrentBall(), first);

  // The next target is reached too, but only the claim says so.
  const data::ItemPtr next = bar->RewardData();
  ASSERT_NE(next, nullptr);
  RunFor(1.5f);
  EXPECT_FALSE(IsPopupUp());
  EXPECT_TRUE(bar->clampButton->node.IsActive());

  // With videos allowed, up to three missing stars are offered for one; none missing opens it.
  bar->saveTimeButton = Part<Button>(bar->node, "Video");
  bar->canClampByAds = true;
  // Four missing is one too many for the video button, three is the most it covers, and zero opens
  // the gift instead. Zero comes last because nothing in the loop closes the popup, which would
  // spoil the check of a following case.
  for (const int missing : {4, 3, 0}) {
    SCOPED_TRACE(missing);
    SetStars(next->unlockPrice - missing);
    bar->SetProcess(0);  // As each result starts.
    bar->Init(false);
    RunFor(1);
    EXPECT_EQ(bar->saveTimeButton->node.IsActive(), missing > 0 && missing <= 3);
    EXPECT_EQ(IsPopupUp(), missing == 0);
  }
}

}  // namespace
}  // namespace nutmeg::screens

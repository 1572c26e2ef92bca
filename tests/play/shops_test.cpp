#include <gmock/gmock.h>

#include <ranges>

#include "data/store/data_manager.h"
#include "driver/screen_reader.h"
#include "driver/song_chooser.h"
#include "engine/app/device.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "play/play_test.h"
#include "screens/shops/popup_ball.h"
#include "screens/shops/popup_character.h"
#include "screens/shops/popup_theme.h"

namespace nutmeg::test {
namespace {

using data::DataManager;

constexpr int diamonds = 300;
constexpr int stars = 30;

class Shops : public PlayTest {
 protected:
  void SetUp() override {
    // The stars are counted over the songs.
    ArrangeSave([this](data::GameData& game) {
      game.user->SetTotalCoin(startDiamonds);
      for (const auto& stage : DataManager::StageDatas()->list | std::views::take(starredSongs)) {
        stage->isUnlocked = true;
        stage->star = 3;
      }
    });
    LaunchToMenu();
  }

  /// Whether the pitch shows the model of that item.
  static bool OnThePitch(const std::string& model) {
    const Node* shown = Scene::Root().Find(model);
    return shown && shown->IsActiveInScene();
  }

  int startDiamonds = diamonds;
  /// Songs with three stars each, from the first.
  int starredSongs = stars / 3;

  /// Centres that song in the menu's list, and taps Play on that character in the shop, which
  /// cannot start the song: the shop closes on the menu, and nothing loads.
  void PlayWithCentred(const std::string& song, const std::string& character) {
    Settle();
    driver::ScrollToSong(*game, song);
    ASSERT_EQ(DataManager::CurrentStage()->id, song);
    Open("Characters");
    Choose(character);
    Tap("Play");
    Settle();
    EXPECT_EQ(State(), GameState::Idle) << "nothing loads";
    EXPECT_TRUE(CanTap("Balls")) << "the menu is back";
  }

  template <class Shop>
  static const typename Shop::RowType& RowOf(const std::string& item) {
    for (const auto& row : Shop::instance->objList) {
      if (row && row->data->name == item) return *row;
    }
    throw std::runtime_error("No row for " + item);
  }

  /// Whether the row of that item wears its "New" badge.
  template <class Shop>
  static bool Badged(const std::string& item) {
    return RowOf<Shop>(item).noticeObj->IsActiveInScene();
  }

  static std::string Chosen() {
    return DataManager::CurrentBall()->id + " " + DataManager::CurrentCharacter()->id + " " +
           DataManager::CurrentTheme()->id;
  }

  /// Opens a shop, and waits for its strip to glide to the suggested row.
  void Open(const std::string& tile) {
    Tap(tile);
    Settle();
    Wait(0.5);
  }

  /// Swipes the strip until the card of that item can be tapped, and taps it.
  void Choose(const std::string& item) {
    for (const float swipe : {-260.f, -260.f, -260.f, 260.f, 260.f, 260.f, 260.f, 260.f, 260.f}) {
      if (CanTap(item)) break;
      const Vec2 from = driver::PointOfControl("Card");
      game->Down(from);
      game->MoveOver(from + Vec2(swipe, 0), 12);
      game->Up();
      Wait(1);
    }
    Tap(item);
  }
};

TEST_F(Shops, BuyUnlockAndChooseABallACharacterAndATheme) {
  // A ball bought with diamonds is chosen at once.
  Open("Balls");
  Choose("Sunburst");
  EXPECT_TRUE(OnThePitch("ball_sunburst")) << "the preview";
  Tap("Buy");
  UntilShown("Congratulation! Let's play!!!");
  EXPECT_EQ(Status().coins, diamonds - 60);
  Tap("Back");
  Settle();
  EXPECT_TRUE(CanTap("Balls")) << "the menu is back";

  // A character priced in stars is unlocked by the stars, and chosen by leaving on it.
  Open("Characters");
  Choose("Nova");
  EXPECT_TRUE(CanTap("Play")) << "unlocked already";
  EXPECT_TRUE(OnThePitch("char_nova"));
  Back();
  Settle();

  // A theme bought with diamonds, and played at once.
  Open("Themes");
  Choose("Sunset");
  Tap("Buy");
  EXPECT_EQ(Status().coins, diamonds - 60 - 80);
  Tap("Play");
  Until(GameState::Ready, 20);
  EXPECT_FALSE(CanTap("Balls")) << "the menu stays away";
  EXPECT_EQ(Chosen(), "ball_sunburst char_nova theme_sunset");
  for (const char* model : {"ball_sunburst", "char_nova", "theme_sunset"}) {
    EXPECT_TRUE(OnThePitch(model)) << model;
  }
  const Node* rig = Scene::Root().Find("Camera rig");
  EXPECT_NE(rig->Find("Camera")->Get<Camera>()->backgroundColor, Color::Hex(0x0B1437))
      << "no night sky";

  Back();
  Relaunch();
  EXPECT_EQ(Chosen(), "ball_sunburst char_nova theme_sunset");
  for (const char* model : {"ball_sunburst", "char_nova", "theme_sunset"}) {
    EXPECT_TRUE(OnThePitch(model)) << model;
  }
  EXPECT_EQ(Status().coins, diamonds - 60 - 80);
}

TEST_F(Shops, EveryShopMarksItsNewItemsFromItsFirstOpening) {
  // Items that a video unlocks, never used; each shop opens for the first time in this launch.
  Open("Balls");
  EXPECT_TRUE(Badged<screens::PopupBall>("Candy"));
  Back();
  Settle();
  Open("Characters");
  EXPECT_TRUE(Badged<screens::PopupCharacter>("Blaze"));
  EXPECT_FALSE(Badged<screens::PopupCharacter>("Rookie")) << "in use";
  // Blaze's card runs past the screen's right edge, but the whole of its badge is in sight.
  const auto& blaze = RowOf<screens::PopupCharacter>("Blaze");
  const auto rightOnScreen = [](const Node& box) {
    const Vec3 right = box.TransformPoint(Vec3(box.LocalRect().Max().x, 0, 0));
    return box.GetInParents<Canvas>()->WorldToScreen(right).x;
  };
  const float screenWidth = static_cast<float>(Screen::Size().x);
  ASSERT_GT(rightOnScreen(blaze.node), screenWidth);
  EXPECT_LE(rightOnScreen(*blaze.noticeObj), screenWidth);
  Back();
  Settle();
  Open("Themes");
  EXPECT_TRUE(Badged<screens::PopupTheme>("Winter"));
}

TEST_F(Shops, PlayWithTheEmptySlotCentredClosesTheShopOnTheMenu) {
  PlayWithCentred("", "Nova");
  EXPECT_EQ(DataManager::CurrentCharacter()->id, "char_nova") << "with the player chosen";
}

class ShopsEarlyOn : public Shops {
 protected:
  ShopsEarlyOn() { starredSongs = 0; }
};

TEST_F(ShopsEarlyOn, PlayWithALockedSongCentredClosesTheShopOnTheMenu) {
  ASSERT_FALSE(DataManager::StageDatas()->Find("auld_lang_syne")->isUnlocked);
  PlayWithCentred("auld_lang_syne", "Rookie");
}

TEST_F(Shops, VideosUnlockACharacterAndEarnDiamonds) {
  Open("Characters");
  Choose("Blaze");
  for (const char* left : {"2", "1"}) {
    EXPECT_TRUE(Shows(left)) << "videos still to watch";
    Tap("Watch");
    Wait(4);
  }
  UntilShown("Congratulation! Let's play!!!");
  EXPECT_TRUE(CanTap("Play"));
  EXPECT_EQ(DataManager::CurrentCharacter()->id, "char_blaze");

  Tap("Free diamonds");
  Wait(4);
  Until([] { return Status().coins == diamonds + 35; }, "the diamonds of the video");
  Back();
  Settle();

  // Each video was saved at once.
  Launch();
  Until(GameState::Idle, 20);
  EXPECT_EQ(DataManager::CurrentCharacter()->id, "char_blaze");
}

class ShopsWithFewDiamonds : public Shops {
 protected:
  ShopsWithFewDiamonds() { startDiamonds = 50; }
};

TEST_F(ShopsWithFewDiamonds, ALockedItemIsOnlyPreviewedAndLeavingGivesTheChoiceBack) {
  for (const bool byBackKey : {false, true}) {
    Open("Balls");
    Choose("Gold");
    EXPECT_TRUE(OnThePitch("ball_gold"));
    Tap("Buy");
    UntilShown("Not enought diamonds...!");
    EXPECT_EQ(Status().coins, startDiamonds);
    byBackKey ? Back() : Tap("Back");
    Settle();
    EXPECT_TRUE(CanTap("Balls"));
    EXPECT_EQ(DataManager::CurrentBall()->id, "ball_classic");
    EXPECT_TRUE(OnThePitch("ball_classic")) << "the choice is back on the pitch";
    EXPECT_FALSE(DataManager::BallDatas()->Find("ball_gold")->isSelected);
  }
}

TEST_F(Shops, TheChoiceSurvivesASaveWhileAShopIsOpen) {
  Open("Characters");
  Choose("Legend");
  Back();
  Settle();
  ASSERT_EQ(DataManager::CurrentCharacter()->id, "char_legend");

  // Every opening refreshes the rows, which clears their marks; the save still keeps the choice.
  Open("Characters");
  Choose("Captain");
  game->SetBackground(true);
  Launch();  // killed in the background
  Until(GameState::Idle, 20);
  EXPECT_EQ(DataManager::CurrentCharacter()->id, "char_legend");
  EXPECT_TRUE(OnThePitch("char_legend"));
}

TEST_F(Shops, EveryCharacterIsAJointedFootballerInAShirtOfHisOwn) {
  std::vector<Color> shirts;
  for (const auto& character : DataManager::CharacterDatas()->list) {
    SCOPED_TRACE(character->gameObjectName);
    data::ItemDatas<data::CharacterData>::OnChanged(character, {});
    Wait(0.1);
    ASSERT_TRUE(OnThePitch(character->gameObjectName));
    const Node& figure = *Scene::Root().Find(character->gameObjectName);
    for (const char* joint : {"Hips", "Torso", "Head", "Arm L", "Forearm R", "Shin L"}) {
      EXPECT_TRUE(figure.Find(joint)) << joint;
    }
    shirts.push_back(figure.Find("Torso")->Get<MeshRenderer>()->mesh->vertices.front().color);
  }
  ASSERT_EQ(shirts.size(), 6);
  for (std::size_t i = 0; i < shirts.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(shirts[i], shirts[j]) << i << " " << j;
  }
}

}  // namespace
}  // namespace nutmeg::test

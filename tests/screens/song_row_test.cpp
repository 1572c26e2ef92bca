/*
 * Checks what a song row shows and does for each kind of price, and how the song list hands out
 * thumbnails. Each row is built by hand around a song that the test has first edited in place,
 * then filled, and its texts, sprites and visible buttons are compared. Where input matters, taps
 * go through the canvas at a button's screen position, so a hidden button cannot react as it would
 * to a direct call. Songs and user data are shared through the store, so a change made for one row
 * is also seen by rows built later in the same test.
 */
#include <gmock/gmock.h>

#include "core/state/game_state_manager.h"
#include "data/store/data_manager.h"
#include "engine/io/files.h"
#include "engine/ui/canvas.h"
#include "screens/coins/coin_manager.h"
#include "screens/items/item_ui.h"
#include "screens/songs/popup_stage.h"
#include "screens/songs/stage_ui.h"
#include "support/engine_test.h"

namespace nutmeg::screens {
namespace {

using data::DataManager;
using data::UnlockType;

/// A song row made by hand, as the scene would, over the built-in catalogue.
class SongRowTest : public test::EngineTest {
 protected:
  // The store needs a step after it is made before songs can be looked up, so it is done here for
  // every test.
  SongRowTest() {
    Make<core::GameStateManager>();
    Make<DataManager>([](DataManager& store) { store.UseBuiltInAssets(); });
    Step();
  }

  // The position matters only for parts that are tapped; texts and images can stay on top of each
  // other at the origin.
  template <class T>
  T& Part(Node& parent, const char* name, Vec2 at = {0, 0}) {
    Node& node = parent.AddChild(name);
    node.SetSize({60, 40});
    node.SetAnchoredPosition(at);
    return node.Add<T>();
  }

  /// A row of that song, whose buttons lie side by side.
  StageUI& MakeRow(const data::StagePtr& song) {
    // Set inside the build callback and used after it, once the whole row exists.
    StageUI* made = nullptr;
    Build([&](Node& parent) {
      parent.Add<Canvas>();
      Node& node = parent.AddChild("Row");
      node.SetSize({440, 130});
      auto& row = node.Add<StageUI>();
      Node& body = node.AddChild("Body");
      row.index = Part<Text>(body, "Index");
      row.nameInfo = Part<Text>(body, "Name");
      row.descriptionInfo = Part<Text>(body, "Description");
      row.statusInfo = Part<Text>(body, "Hint");
      row.stageInfoGroup = body.AddChild("Best");
      row.rankInfo = Part<Text>(*row.stageInfoGroup, "Rank");
      row.perfectInfo = Part<Text>(*row.stageInfoGroup, "Accuracy");
      row.imageMain = Part<Image>(body, "Card");
      row.noticeObj = body.AddChild("New");
      // The buttons are 60 wide and most are placed 70 apart, which leaves a gap of 10, so a tap
      // on the centre of one cannot land on its neighbour.
      row.button = Part<Button>(body, "Main", {-150, 0});
      row.buttonPlay = Part<Button>(body, "Play", {-80, 0});
      row.buttonUnlockCoin = Part<Button>(body, "Diamonds", {-10, 0});
      // Each price label is a child of its button, so it disappears together with it.
      row.buttonUnlockCoinPrice = Part<Text>(row.buttonUnlockCoin->node, "Price");
      row.buttonUnlockAds = Part<Button>(body, "Video", {60, 0});
      row.buttonUnlockAdsPrice = Part<Text>(row.buttonUnlockAds->node, "Price");
      row.buttonUnlockStar = Part<Button>(body, "Stars", {130, 0});
      row.buttonUnlockStarPrice = Part<Text>(row.buttonUnlockStar->node, "Price");
      row.buttonLocalSong = Part<Button>(body, "Own song", {190, 0});
      row.buttonLocalSongPrice = Part<Text>(row.buttonLocalSong->node, "Price");
      // Shares its column with the own-song button but sits 40 higher, which is the height of a
      // button, so the two do not overlap.
      row.buttonDelete = Part<Button>(body, "Delete", {190, 40});
      row.data = song;
      made = &row;
    });
    // The song has to be assigned before this call, which reads it to choose texts and buttons and
    // may also unlock it.
    made->FillData(false);
    Step();
    return *made;
  }

  // Returns the catalogue's own entry, not a copy. Changes to its price or lock are what the next
  // filled row shows.
  static data::StagePtr Song(std::string_view id) { return DataManager::StageDatas()->Find(id); }

  // Lists the visible buttons by node name in a fixed order, so one comparison proves both which
  // are shown and that the others are hidden. The main button is left out.
  static std::vector<std::string> Shown(const StageUI& row) {
    std::vector<std::string> shown;
    for (const Ref<Button>& button :
         {row.buttonPlay, row.buttonUnlockCoin, row.buttonUnlockAds, row.buttonUnlockStar,
          row.buttonLocalSong, row.buttonDelete}) {
      if (button->node.IsActive()) shown.push_back(button->node.name);
    }
    return shown;
  }

  // Sends the tap to the place where the button is, whether or not it is active. This lets a test
  // tap the spot of a button that has gone.
  void Tap(const Button& button) {
    TapAt(button.node.GetInParents<Canvas>()->WorldToScreen(button.node.Position()));
  }
};

// One locked price and what the row should make of it. The hint is the full sentence, the price
// text is the label on the button, and the button is given by its node name in MakeRow.
struct PriceCase {
  UnlockType type;
  int price, paid, stars;
  const char* hint;
  const char* priceText;
  const char* button;
};

TEST_F(SongRowTest, ALockedSongShowsWhatIsLeftToPayOnTheOneButtonThatTakesIt) {
  // Amounts are what is left, not the full price: 5 diamonds with 3 paid leaves 2, and 5 stars
  // with 1 collected leaves 4. One left has its own wording, and a single video reads FREE instead
  // of a number.
  const PriceCase cases[] = {
      {UnlockType::Coin, 1, 0, 0, "Unlock with 1 diamond", "1", "Diamonds"},
      {UnlockType::Coin, 5, 3, 0, "Unlock with 2 diamonds", "2", "Diamonds"},
      {UnlockType::Ads, 1, 0, 0, "Watch a video to unlock", "<size=16>FREE</size>", "Video"},
      {UnlockType::Ads, 3, 0, 0, "Watch 3 videos to unlock", "3<size=16>AD</size>", "Video"},
      {UnlockType::Ads, 4, 2, 0, "Watch 2 videos to unlock", "2<size=16>AD</size>", "Video"},
      {UnlockType::Star, 2, 0, 1, "Collect only one star to unlock", "1", "Stars"},
      {UnlockType::Star, 5, 0, 1, "Collect 4 stars to unlock", "4", "Stars"},
      {UnlockType::Local, 1, 0, 0, "Watch a video to add", "<size=16>FREE</size>", "Own song"},
  };
  for (const PriceCase& each : cases) {
    SCOPED_TRACE(each.hint);
    // Every case reuses the same song and user, so type, price, payment and stars are all set
    // again each time. None of the cases may unlock the song, or the later ones would start
    // unlocked.
    const data::StagePtr song = Song("toreador");
    song->unlockType = each.type;
    song->unlockPrice = each.price;
    song->unlockPay = each.paid;
    DataManager::UserData()->SetTotalStar(each.stars);
    const StageUI& row = MakeRow(song);
    EXPECT_FALSE(song->isUnlocked);
    EXPECT_EQ(row.costStatus, each.hint);
    EXPECT_EQ(row.statusInfo->text, each.hint);
    EXPECT_TRUE(row.statusInfo->node.IsActive());
    EXPECT_FALSE(row.stageInfoGroup->IsActive());
    EXPECT_THAT(Shown(row), testing::ElementsAre(each.button));
    // Picks the label that belongs to the price type, since each button has its own.
    const Ref<Text>& price = each.type == UnlockType::Coin   ? row.buttonUnlockCoinPrice
                             : each.type == UnlockType::Ads  ? row.buttonUnlockAdsPrice
                             : each.type == UnlockType::Star ? row.buttonUnlockStarPrice
                                                             : row.buttonLocalSongPrice;
    EXPECT_EQ(price->text, each.priceText);
    // A slot for the player's own song has its own card sprite; the other locked types share one.
    EXPECT_EQ(row.imageMain->sprite,
              each.type == UnlockType::Local ? row.localColor : row.lockColor);
  }
}

TEST_F(SongRowTest, StarsReachedAndAPaidSlotUnlockAsTheRowIsFilled) {
  const data::StagePtr starSong = Song("blue_danube");
  starSong->unlockType = UnlockType::Star;
  // Three stars against a price of three: reaching the price is enough, and no tap is needed.
  starSong->unlockPrice = 3;
  DataManager::UserData()->SetTotalStar(3);
  const StageUI& row = MakeRow(starSong);
  EXPECT_TRUE(starSong->isUnlocked);
  EXPECT_EQ(starSong->unlockBy, UnlockType::Star);
  EXPECT_THAT(Shown(row), testing::ElementsAre("Play"));
  EXPECT_TRUE(row.stageInfoGroup->IsActive());
  EXPECT_FALSE(row.statusInfo->node.IsActive());

  // A slot made outside the catalogue, with no id yet. Its one paid video unlocks it, and the
  // unlock is recorded as by video although the type is local.
  auto slot = std::make_shared<data::StageData>();
  slot->unlockType = UnlockType::Local;
  slot->unlockPay = 1;
  StageUI& slotRow = MakeRow(slot);
  EXPECT_TRUE(slot->isUnlocked);
  EXPECT_EQ(slot->unlockBy, UnlockType::Ads);
  EXPECT_THAT(Shown(slotRow), testing::ElementsAre("Own song"));
  EXPECT_EQ(slotRow.buttonLocalSongPrice->text, "");

  // The id marks the slot as holding a song. Until then the row offers to add one; with it, the
  // row offers to play or delete.
  slot->id = "mine";
  slotRow.FillData(false);
  EXPECT_THAT(Shown(slotRow), testing::ElementsAre("Play", "Delete"));
}

TEST_F(SongRowTest, TheNumberIsAQuestionMarkForTheFirstSongAndUpsideDownWhileLocked) {
  const data::StagePtr first = Song("ode_to_joy");
  const data::StagePtr locked = Song("toreador");
  EXPECT_EQ(MakeRow(first).index->text, "?");
  // The first song keeps its question mark even when locked, so its place in the list is checked
  // before its lock.
  first->isUnlocked = false;
  EXPECT_EQ(MakeRow(first).index->text, "?");
  EXPECT_EQ(MakeRow(locked).index->text, "¿");
  locked->isUnlocked = true;
  EXPECT_EQ(MakeRow(locked).index->text, std::to_string(locked->index));
  // An empty description is replaced by a stock line instead of leaving the text blank.
  locked->description.clear();
  EXPECT_EQ(MakeRow(locked).descriptionInfo->text, "Let's music...!");
}

TEST_F(SongRowTest, DiamondsUnlockOnlyWhenThePlayerHasEnough) {
  Make<CoinManager>();
  const data::StagePtr song = Song("mountain_king");
  song->unlockType = UnlockType::Coin;
  song->unlockPrice = 100;
  StageUI& row = MakeRow(song);
  // Set after the row was filled, so the tap must compare the price of 100 with the current
  // balance. 99 is one short and nothing may be taken.
  DataManager::UserData()->SetTotalCoin(99);
  Tap(*row.buttonUnlockCoin);
  EXPECT_FALSE(song->isUnlocked);
  EXPECT_EQ(DataManager::UserData()->TotalCoin(), 99);

  // 130 less the price of 100 leaves 30. The purchase also makes the song the current stage.
  DataManager::UserData()->SetTotalCoin(130);
  Tap(*row.buttonUnlockCoin);
  EXPECT_TRUE(song->isUnlocked);
  EXPECT_EQ(song->unlockBy, UnlockType::Coin);
  EXPECT_EQ(DataManager::UserData()->TotalCoin(), 30);
  EXPECT_EQ(DataManager::CurrentStage(), song);
  EXPECT_THAT(Shown(row), testing::ElementsAre("Play"));
  EXPECT_TRUE(Files::Exists(dataFolder / "GameData.gd")) << "A purchase is saved at once";

  // The button is gone, and a tap where it was buys nothing more.
  Tap(*row.buttonUnlockCoin);
  EXPECT_EQ(DataManager::UserData()->TotalCoin(), 30);
}

TEST_F(SongRowTest, TheMainButtonRaisesTheSelectionOnceForEachListener) {
  StageUI& row = MakeRow(Song("ode_to_joy"));
  Tap(*row.button);  // Nobody listens yet.
  int heard = 0;
  const auto count = [&heard](StageUI&) { ++heard; };
  row.OnSelected.Add(row, count);
  // The same listener is added a second time on purpose. Additions are not merged, so one tap is
  // heard twice.
  row.OnSelected.Add(row, count);
  Tap(*row.button);
  EXPECT_EQ(heard, 2);

  // A row without a main button or a new-item mark starts all the same.
  auto& bare = Make<ItemUI>();
  EXPECT_FALSE(bare.button);
}

TEST_F(SongRowTest, ARowKeepsItsThumbnailAndTheFallbacksComeInTurn) {
  // Three different sprites are loaded, so the checks below can tell which fallback was given.
  auto& list = Make<PopupStage>([](PopupStage& stage) {
    for (const char* name : {"tracks/default_thumb", "tracks/local_thumb", "pictures/ui/circle"}) {
      stage.defaultThumbs.push_back(LoadSprite(name));
    }
  });
  const auto thumbs = list.defaultThumbs;
  // Each call hands out the next fallback and starts again after the last: 0, 1, 2, then 0. Four
  // calls are used up here, so the next one gives number 1.
  EXPECT_EQ(PopupStage::DefaultThumb(), thumbs[0]);
  EXPECT_EQ(PopupStage::DefaultThumb(), thumbs[1]);
  EXPECT_EQ(PopupStage::DefaultThumb(), thumbs[2]);
  EXPECT_EQ(PopupStage::DefaultThumb(), thumbs[0]);

  // An empty or unknown name gives null instead of a fallback, which leaves the choice of a
  // fallback to the caller.
  EXPECT_EQ(PopupStage::SongThumb(""), nullptr);
  EXPECT_EQ(PopupStage::SongThumb("no_such_thumb"), nullptr);
  const SpritePtr own = PopupStage::SongThumb("ode_to_joy_thumb");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(PopupStage::SongThumb("ode_to_joy_thumb"), own);

  const data::StagePtr song = Song("can_can");
  // No thumbnail has this name, so the row must ask for a fallback.
  song->idThumb = "missing";
  auto& row = MakeRow(song);
  // Added only after MakeRow has filled the row once. That first fill had no image to set and used
  // up no fallback, which is why number 1 is still next.
  row.thumbImage = Part<Image>(row.node, "Thumb");
  row.FillData(false);
  const SpritePtr given = row.thumbImage->sprite;
  EXPECT_EQ(given, thumbs[1]);
  // Filling again must keep the sprite already given. Asking for another fallback would return
  // number 2 and change the picture at each refresh.
  row.FillData(false);
  EXPECT_EQ(row.thumbImage->sprite, given);
}

}  // namespace
}  // namespace nutmeg::screens

/*
 * Checks the item catalogues: which item is current, what the queries pick, how saves and remote
 * documents are merged in, how prices are shown and what the maintenance tools change. A catalogue
 * is a list of shared records, and the tests fill `list` by hand, so a check can look at the very
 * record a method has changed. Saved progress enters through `ConvertToData`, and remote terms
 * come as JSON through `CloudStages` and `MergeInto`. The two merges touch different fields, and
 * several tests pin down that border.
 */
#include "data/catalogue/cloud_stages.h"
#include "data/catalogue/item_extend.h"
#include "data/data_test.h"

namespace nutmeg::data {
namespace {

using enum UnlockType;

class CatalogueTest : public DataTest {
 protected:
  // In list order, so that prices can be compared with positions.
  std::vector<int> Prices() const {
    std::vector<int> prices;
    for (const StagePtr& stage : stages.list) prices.push_back(stage->unlockPrice);
    return prices;
  }

  // Takes the whole way of a remote document: lenient parsing first, then the merge with its
  // checks of ids and addresses.
  void Merge(std::string_view json) {
    CloudStages document;
    ReadJson(json, document);
    document.MergeInto(stages);
  }

  StageDatas stages;
};

TEST_F(CatalogueTest, CurrentIsTheSelectedAndUnlockedItemOrElseTheFirst) {
  EXPECT_EQ(stages.Current(), nullptr);
  stages.list = {NewItem("a"), NewItem("b", Star, 1, true)};
  // Both records carry the mark, but "a" is locked, so it does not count and "b" wins.
  stages.list[0]->isSelected = stages.list[1]->isSelected = true;
  EXPECT_EQ(stages.Current()->id, "b");

  stages.ResetData();
  int changes = 0;
  StageDatas::OnChanged.Add(*app, [&] { ++changes; });
  EXPECT_EQ(stages.Current()->id, "a");
  // Falling back to the first item leaves it unlocked and selected, so that there is a usable
  // choice from then on. This happens without raising `OnChanged`.
  EXPECT_TRUE(stages.list[0]->isUnlocked && stages.list[0]->isSelected);
  EXPECT_EQ(changes, 0);
}

TEST_F(CatalogueTest, AChoiceMovesTheMarkAndIsAnnouncedOnceToItsOwnKind) {
  stages.list = {NewItem("a"), NewItem("locked"), NewItem("b", Star, 1, true),
                 NewItem("soon", Star, -1, true)};
  stages.UpdateIndex();
  std::vector<std::string> heard;
  StageDatas::OnChanged.Add(*app, [&](const StagePtr& current, const StageDatas::List& unlocked) {
    heard.push_back(current->id);
    // "soon" is missing although it is unlocked and even becomes current: a price of -1 keeps it
    // out of the list that listeners get.
    EXPECT_THAT(Ids(unlocked), ElementsAre("a", "b"));
  });
  // `OnChanged` belongs to one kind of catalogue, so choosing a stage must not reach those who
  // listen for balls.
  BallDatas::OnChanged.Add(*app, [] { FAIL(); });

  // Choosing what is current already is not announced. It also settles the first item as the
  // current one before `Next` is tried.
  stages.SetCurrent(stages.Current());
  // Steps over the locked record between "a" and "b" and moves the mark from one to the other.
  EXPECT_EQ(stages.Next()->id, "b");
  EXPECT_FALSE(stages.list[0]->isSelected);
  EXPECT_TRUE(stages.list[2]->isSelected);
  EXPECT_EQ(stages.Next()->id, "soon");
  // At the end of the list `Next` stays where it is instead of wrapping round, and so announces
  // nothing.
  EXPECT_EQ(stages.Next()->id, "soon");
  EXPECT_THAT(heard, ElementsAre("b", "soon"));
}

TEST_F(CatalogueTest, QueriesPickByLockPriceAndUse) {
  EXPECT_EQ(stages.FavoriteId(), "");
  stages.list = {NewItem("new", Coin, 5, true), NewItem("used", Star, 0, true),
                 NewItem("dear", Coin, 90), NewItem("cheap", Coin, 10), NewItem("video", Ads)};
  // With no item used so far the first unlocked one is the favourite. Once "used" has a count of
  // 2, it takes over.
  EXPECT_EQ(stages.FavoriteId(), "new");
  stages.list[1]->count = 2;

  EXPECT_EQ(stages.FavoriteId(), "used");
  EXPECT_THAT(Ids(stages.NewUnlockedList()), ElementsAre("new"));
  EXPECT_THAT(Ids(stages.GetNotUnlockedList(Coin)), ElementsAre("dear", "cheap"));
  EXPECT_EQ(stages.GetNotUnlockedRandom(Star), nullptr);
  // The limit is inclusive: 10 buys "cheap", 9 buys nothing. With the last argument true, an
  // unlocked item that has not been used is offered ahead of the locked ones.
  EXPECT_EQ(stages.GetNewUnlock(Coin, 10, false)->id, "cheap");
  EXPECT_EQ(stages.GetNewUnlock(Coin, 9, false), nullptr);
  EXPECT_EQ(stages.GetNewUnlock(Coin, 10, true)->id, "new");
  EXPECT_THAT(Ids(stages.GetUnlockedRandom()), ElementsAre("new"));
  EXPECT_EQ(stages.GetRandom(true), nullptr) << "only one that is not selected";

  std::set<std::string> drawn;
  // A hundred draws from three items make it practically certain that each turns up. The set sorts
  // them, hence the alphabetical order below.
  for (int draw = 0; draw < 100; ++draw) drawn.insert(stages.GetRandom(false)->id);
  EXPECT_THAT(drawn, ElementsAre("cheap", "dear", "video"));
}

TEST_F(CatalogueTest, ASuggestionIsNeverMadeTwiceInARow) {
  stages.list = {NewItem("new", Coin, 99, true), NewItem("cheap", Coin, 10),
                 NewItem("dear", Coin, 11), NewItem("stars", Star, 1)};
  for (int round = 0; round < 6; ++round) {
    // Two records qualify, the unused "new" and "cheap" at exactly 10, so the answers take turns:
    // even rounds give "new", odd rounds "cheap". "dear" costs 11 and does not come up.
    EXPECT_EQ(stages.GetCanUnlock(Coin, 10, round > 0)->id, round % 2 ? "cheap" : "new");
  }
  EXPECT_EQ(stages.GetCanUnlock(Star, 1, true)->id, "stars");
  // The sole candidate was the previous suggestion, so the answer is null rather than a repeat.
  // Callers must be ready for that.
  EXPECT_EQ(stages.GetCanUnlock(Star, 1, true), nullptr);
}

TEST_F(CatalogueTest, OnlyProgressIsSavedAndAMergeNeverLocks) {
  BallDatas balls;
  balls.list = {NewItem<BallData>("owned", Coin, 1, true), NewItem<BallData>("paying", Ads, 3),
                NewItem<BallData>("untouched")};
  balls.list[1]->unlockPay = 2;
  // "owned" is kept for being unlocked and "paying" for the two payments made, while "untouched"
  // has nothing worth saving. Names are left out because the catalogue supplies them.
  const std::vector<ItemSave> saved = balls.ItemSaveList();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1].unlockPay, 2);
  EXPECT_EQ(saved[1].name, "");

  // The save for "owned" does not say unlocked, yet the item stays unlocked and takes the count of
  // 4. An id that the catalogue of balls does not know is dropped, not added.
  balls.ConvertToData({{.id = "owned", .count = 4}, {.id = "gone", .isUnlocked = true}});
  EXPECT_TRUE(balls.list[0]->isUnlocked);
  EXPECT_EQ(balls.list[0]->count, 4);
  EXPECT_EQ(balls.list.size(), 3u);
}

TEST_F(CatalogueTest, UnknownStagesComeBackAndOnlyFurtherLockedSlotsArePassedOver) {
  stages.list = {NewItem("a"), NewItem("b")};
  const auto saved = [](const char* id, UnlockType type, bool isUnlocked, int index) {
    // The price of 77 differs from the catalogue's 1, so that a price taken from the save would
    // show.
    const StagePtr stage = NewItem(id, type, 77, isUnlocked);
    stage->index = index;
    stage->star = 2;
    return stage;
  };
  // "slot1" is a locked local record and comes back, while "slot2", a second one of that sort, is
  // passed over. "own" is local too, but unlocked, so it is kept.
  stages.ConvertToData({saved("slot1", Local, false, 1), saved("slot2", Local, false, 2),
                        saved("b", Coin, true, 3), saved("own", Local, true, 70)});

  EXPECT_THAT(Ids(stages.list), ElementsAre("a", "slot1", "b", "own"));
  // The saved index of 70 lies far beyond the end: the record goes last and gets its real
  // position, 3.
  EXPECT_EQ(stages.list[3]->index, 3);
  EXPECT_EQ(stages.list[2]->star, 2);
  EXPECT_EQ(stages.list[2]->unlockPrice, 1) << "terms come from the catalogue";
}

TEST_F(CatalogueTest, PriceTexts) {
  struct Case {
    UnlockType type;
    int price, paid;
    bool isUnlocked;
    const char *longText, *shortText;
  };
  // For the long text being unlocked comes first, then a price of -1, then the type. For videos
  // the price counts down with the payments: 3 with 1 paid leaves 2, and with 3 paid the short
  // text is empty.
  for (const Case& expected :
       std::initializer_list<Case>{{Coin, -1, 0, true, "Unlocked", "-1"},
                                   {Coin, -1, 0, false, "Coming soon...", "-1"},
                                   {Coin, 50, 0, false, "50  coins", "50"},
                                   {Ads, 3, 1, false, "Watch 2 video(s) to unlock", "2►"},
                                   {Ads, 3, 3, true, "Unlocked", ""},
                                   {Star, 6, 0, false, "Collect 6 star(s) to unlock", "6"},
                                   {Local, 1, 0, false, "Add local", "1"},
                                   {Notice, 1, 0, false, "", "1"}}) {
    const StagePtr item = NewItem("", expected.type, expected.price, expected.isUnlocked);
    item->unlockPay = expected.paid;
    EXPECT_EQ(ItemExtend::GetPriceLong(*item), expected.longText);
    EXPECT_EQ(ItemExtend::GetPrireShort(*item), expected.shortText);
  }
}

TEST_F(CatalogueTest, TheUnlockRuleAndItsColoursFollowCoinsAndStageStars) {
  Launch();
  // Sets both budgets: 50 coins, and 3 stars earned on a stage. The rows below try each at its
  // limit and one above it.
  User().SetTotalCoin(50);
  Stage("a").star = 3;
  // Seven different colours, so that mixing up two of them cannot go unnoticed.
  const ItemUnlockTypeColor colors{Color::Hex(1), Color::Hex(2), Color::Hex(3), Color::Hex(4),
                                   Color::Hex(5), Color::Hex(6), Color::Hex(7)};
  struct Case {
    UnlockType type;
    int price;
    bool can;
    Color priceColor;
  };
  // Videos can be chosen whatever the price, and a local item cannot even at 0. Too few coins or
  // stars give the shared "not enough" colour in place of the type's own.
  for (const auto& [type, price, can, priceColor] :
       std::initializer_list<Case>{{Coin, 50, true, colors.coinColor},
                                   {Coin, 51, false, colors.notEnoughtColor},
                                   {Star, 3, true, colors.starColor},
                                   {Star, 4, false, colors.notEnoughtColor},
                                   {Ads, 99, true, colors.videoColor},
                                   {Local, 0, false, colors.lockColor}}) {
    SCOPED_TRACE(ToString(type) + std::to_string(price));
    const StagePtr item = NewItem("", type, price);
    EXPECT_EQ(item->IsCanUnlock(), can);
    EXPECT_EQ(ItemExtend::GetPriceColor(*item, colors), priceColor);
    EXPECT_EQ(ItemExtend::GetColorByCanUnlock(*item, colors) == colors.unLockColor, can);
    // Once unlocked an item takes the unlocked colour without regard to the budget, except a local
    // one.
    item->isUnlocked = true;
    EXPECT_EQ(ItemExtend::GetColorByCanUnlock(*item, colors) == colors.unLockColor, type != Local);
  }
}

TEST_F(CatalogueTest, ARemoteEntryChangesTermsAndAddressesButNotProgress) {
  const StagePtr stage = NewItem("a", Star, 1, true);
  stage->star = 2;
  stage->SetTrackDatas({{"http://old/a.mp3", "http://old/a.mid"}});
  // Reading the addresses before the merge matters: if a list built from the old tracks were kept,
  // the last two checks would still find the old addresses.
  ASSERT_THAT(stage->Mp3Urls(), ElementsAre("http://old/a.mp3"));
  stages.list = {stage};

  Merge(R"({"list": [{"id": "a", "name": "New", "unlockPrice": 9, "unlockType": 1, "publish": false,
      "trackDatas": [{"urlMp3": "https://new/a.mp3", "urlMid": "https://new/a.mid"}]}]})");
  // The lock and the stars belong to the player and survive, while publishing, name, price, type
  // and tracks follow the document.
  EXPECT_TRUE(stage->isUnlocked && !stage->isPublish);
  EXPECT_EQ(std::tie(stage->star, stage->name, stage->unlockPrice, stage->unlockType),
            std::tuple(2, "New", 9, Coin));
  EXPECT_THAT(stage->Mp3Urls(), ElementsAre("https://new/a.mp3"));
  EXPECT_THAT(stage->MidUrls(), ElementsAre("https://new/a.mid"));
}

TEST_F(CatalogueTest, ARemoteEntryLeavesASongOfThePlayersAlone) {
  const StagePtr own = NewItem("guest", Local, 1, true);
  own->name = "Guest";
  own->index = 7;
  own->midiType = MidiType::Local;
  own->SetTrackDatas({{"file:///picked/1/guest.mp3", "/data/guest.mid"}});
  stages.list = {own};
  Merge(R"({"list": [{"id": "guest", "name": "Someone Else", "index": 4, "unlockType": 3,
      "midiType": -1, "trackDatas": [{"urlMp3": "https://s/g.mp3", "urlMid": "https://s/g.mid"}]}]})");
  // Compares pointers, so the record itself must still be there, neither replaced nor doubled by
  // the remote entry with the same id.
  ASSERT_THAT(stages.list, ElementsAre(own));
  EXPECT_EQ(std::tie(own->name, own->index, own->unlockType, own->midiType),
            std::tuple("Guest", 7, Local, MidiType::Local));
  EXPECT_THAT(own->MidUrls(), ElementsAre("/data/guest.mid"));
  EXPECT_EQ(Logged("skipped \"guest\": a song of the player's"), 1);
}

TEST_F(CatalogueTest, NewRemoteStagesAreSortedInAndBadEntriesSkipped) {
  const auto add = [](CloudStages& document, const std::string& id, int index,
                      const std::string& urlMid = "http://s/x.mid") {
    document.list.push_back({.index = index, .id = id, .trackDatas = {{"http://s/x.mp3", urlMid}}});
  };
  CloudStages document;
  add(document, "five", 5);
  // An id must be usable as a plain name: empty ones, parent folders and both kinds of slash are
  // refused.
  for (const char* id : {"", "..", "../x", "a\\b"}) add(document, id, 0);
  // A track must have a web address. A local file, a bare path and an empty address each rule the
  // entry out.
  for (const char* address : {"file:///etc/passwd", "/x.mid", ""}) add(document, "x", 0, address);
  add(document, "two", 2);
  add(document, "also two", 2);
  document.list.push_back({.id = "no track"});

  Merge(ToJson(document));
  // Sorted by index although "five" came first. The two entries with index 2 keep the order they
  // had in the document.
  EXPECT_THAT(Ids(stages.list), ElementsAre("two", "also two", "five"));
  EXPECT_EQ(Logged("Update CloudStage: skipped"), 7);
  EXPECT_FALSE(stages.list[0]->isUnlocked);
  // Turning the catalogue back into a document gives the same tracks: "five" is last in the one
  // and first in the other.
  EXPECT_EQ(CloudStages(stages.list).list.at(2).trackDatas, document.list[0].trackDatas);
}

TEST_F(CatalogueTest, AValueOfTheWrongTypeCostsOnlyThatValue) {
  CloudStages document;
  // Three values are of the wrong type: the 7 among the entries, an index too large for an integer
  // and the array given as a name. They are logged and passed over, so the index keeps its default
  // of 1. The null is accepted without a line.
  ReadJson(R"({"list": [7, {"id": "a", "index": 1e99, "name": [], "description": null}]})",
           document);
  ASSERT_EQ(document.list.size(), 1u);
  EXPECT_EQ(document.list[0].id, "a");
  EXPECT_EQ(document.list[0].index, 1);
  EXPECT_EQ(Logged("wrong type"), 3);
  // Leniency ends at the root: a document that is not an object is an error for the caller.
  EXPECT_THROW(ReadJson("[]", document), std::runtime_error);
}

TEST_F(CatalogueTest, TheCostToolsPriceByTypeAndPosition) {
  for (const UnlockType type : {Coin, Star, Coin, Ads, Star, Ads, Coin, Coin}) {
    stages.list.push_back(NewItem("s", type, 1, true));
  }
  stages.UpdateCost();
  EXPECT_THAT(Prices(), ElementsAre(100, 1, 200, 3, 6, 5, 300, 300));
  // The records were created unlocked, so repricing has locked them again.
  EXPECT_THAT(stages.UnlockedList(), IsEmpty());

  stages.UpdateCostKestrova();
  // The first three items are free and the other five cost one video each, whatever type they had
  // before.
  EXPECT_THAT(Prices(), ElementsAre(0, 0, 0, 1, 1, 1, 1, 1));
  EXPECT_EQ(stages.GetNotUnlockedList(Ads).size(), 5u);
}

TEST_F(CatalogueTest, TheOtherToolsRenameUnlockAndReset) {
  stages.list = {NewItem("It's a song"), NewItem("own", Local), NewItem("Its a song")};
  stages.UpdateIdByName();
  // Dropping the apostrophe and turning spaces into underscores makes both names "Its_a_song". The
  // clash is logged once for each record involved.
  EXPECT_EQ(Logged("Its_a_song is Duplicated"), 2);

  stages.UnlockAll();
  EXPECT_EQ(stages.UnlockedList().size(), 3u);
  // Works as a switch: the first call unlocks everything, the second locks it again except the
  // first item.
  stages.UnlockAll();
  EXPECT_THAT(stages.UnlockedList(), ElementsAre(stages.list[0]));

  stages.list[0]->star = stages.list[0]->count = 3;
  stages.ResetData();
  // A reset removes the local song, which is no part of the catalogue proper, and clears stars and
  // counts, so nothing is left to save.
  EXPECT_EQ(stages.list.size(), 2u);
  EXPECT_THAT(stages.StageSaveList(), IsEmpty());
  EXPECT_EQ(stages.StarSum() + stages.list[0]->count, 0);
}

TEST_F(CatalogueTest, ValidationNamesWhatIsMissing) {
  host.folders.assets = dataFolder.Path();
  // "a" lacks its notes and "b" its sound. "b" is of the type whose notes are in a .bin file, so
  // b.bin satisfies it.
  for (const char* file : {"a.mp3", "a.png", "b.bin"}) {
    Files::Write(dataFolder / "tracks/" + file, "");
  }
  stages.list = {NewItem("a"), NewItem("b"), NewItem("c"), NewItem("")};
  stages.list[1]->midiType = MidiType::Kestrova;
  stages.list[1]->idThumb = "gone";
  stages.list[2]->SetTrackDatas({{"http://s/c.ogg", "http://s/c.bin"}});
  stages.ValidateData();

  std::vector<std::string> log;
  for (const auto& line : host.LogLines()) log.push_back(line.text);
  // The exact list also shows what is not reported: the record with an empty id, and the .bin
  // address of "c".
  EXPECT_THAT(log, ElementsAre("Validate data!", "Mid a not found! Please fix!",
                               "Mp3 b not found! Please fix!", "c urlMp3 NOT contain *.mp3"));
  // The thumbnail is set from the files found: "a" gets its own picture, and the name "gone",
  // which has no file, is cleared.
  EXPECT_EQ(stages.list[0]->idThumb, "a");
  EXPECT_EQ(stages.list[1]->idThumb, "");
}

TEST_F(CatalogueTest, TheBuiltInAssetsFitTheRecordsAndAreValid) {
  auto& store = Make<DataManager>();
  store.UseBuiltInAssets();
  const std::string stagesAsBuilt = ToJson(*store.stageDatas);
  store.stageDatas->ValidateData();
  // One line is the opening "Validate data!", so a second would be a complaint, which is then
  // printed.
  EXPECT_EQ(host.LogLines().size(), 1u) << host.LogLines().back().text;
  // Validation can rewrite thumbnails, so equal text shows that it found nothing to change.
  EXPECT_EQ(ToJson(*store.stageDatas), stagesAsBuilt);

  const GameConfig& config = *store.configData->config;
  EXPECT_LE(config.suggestUpdateVersion, 1901010000);
  EXPECT_EQ(std::tie(config.liveAtStart, config.playAtFirstTime, config.timeWaitToShowOpenAds),
            std::tuple(1, 1, 0));
}

}  // namespace
}  // namespace nutmeg::data

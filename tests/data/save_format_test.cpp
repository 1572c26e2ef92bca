/*
 * Checks the binary save format in both directions: streams built by hand are read and written, a
 * scrambled save makes the round trip, and damaged or hostile streams have to be refused with
 * FormatError. The small helpers return bytes, so a stream is spelled out as a list of records
 * that Join strings together, with Stream adding the frame around them. In that frame the root
 * object has id 1 and the library id 2, leaving 3 as the first free id. At the end FileExtend is
 * tested, which logs such failures instead of passing them on.
 */
#include <climits>

#include "data/data_test.h"
#include "data/serial/nrbf_format.h"

namespace nutmeg::data {
namespace {

using SaveFormatTest = DataTest;

// Pieces of a stream, put together by hand from the published format.

Bytes Join(std::initializer_list<Bytes> pieces) {
  Bytes joined;
  for (const Bytes& piece : pieces) joined.insert(joined.end(), piece.begin(), piece.end());
  return joined;
}

Bytes Int(std::int32_t number) {
  // The lowest byte comes first: 300 gives 44, 1, 0, 0. The shift keeps the sign, so -1 becomes
  // four bytes of 0xFF.
  const auto byte = [=](int place) { return static_cast<std::uint8_t>(number >> 8 * place); };
  return {byte(0), byte(1), byte(2), byte(3)};
}

Bytes Str(std::string_view text) {
  // One length byte is enough up to 127 bytes of text, as its top bit means that another one
  // follows. Longer texts spell out their length: 0x82, 0x01 is 2 + 1 * 128 = 130.
  return Join({{static_cast<std::uint8_t>(text.size())}, Bytes(text.begin(), text.end())});
}

Bytes RefTo(int id) { return Join({{9}, Int(id)}); }

Bytes Stream(std::initializer_list<Bytes> records) {
  const Bytes header = Join({{0}, Int(1), Int(-1), Int(1), Int(0)});
  return Join({header, {12}, Int(2), Str("Nutmeg"), Join(records), {11}});
}

/// A class whose one member is of any type. The member's value has to follow.
Bytes ClassOf(int id, std::string_view name, std::string_view member) {
  return Join({{5}, Int(id), Str(name), Int(1), Str(member), {2}, Int(2)});
}

// The references to 3, 6 and 7 come before the objects they mean, so the reader has to resolve
// them later. Object 5, the profile's name, serves again as the id of the second stage, and that
// stage takes its layout from object 6.
TEST_F(SaveFormatTest, ReadsAStreamMadeByHand) {
  // clang-format off
  const Bytes stream = Stream({
      // The root, without `config`, in another order, and with a member that is unknown.
      {5}, Int(1), Str("GameData"), Int(5),
      Str("stages"), Str("later"), Str("user"), Str("balls"), Str("themes"),
      {4, 0, 4, 5, 5}, Str("StageData[]"), Int(2), {7}, Str("UserData"), Int(2), Int(2),
      RefTo(3), {0xFF, 0xFF},
      // The profile, in place.
      {5}, Int(-4), Str("UserData"), Int(5),
      Str("coin"), Str("totalPlay"), Str("latencyUser"), Str("name"), Str("totalWin"),
      {0, 0, 0, 1, 2}, {8, 9, 11}, Int(2),
      Int(300), {1, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0xC0, 0x3F},
      {6}, Int(5), {0x82, 0x01}, Bytes(130, 'n'), {8, 8}, Int(7),
      // Two nulls in one record.
      {13, 2},
      // An array of two stages, the first of them again, and spare room.
      {7}, Int(3), {0}, Int(1), Int(6), {4}, Str("StageData"), Int(2),
      RefTo(6), RefTo(7), RefTo(6), {14}, Int(3),
      {12}, Int(20), Str("Other"),
      {5}, Int(6), Str("StageData"), Int(4),
      Str("id"), Str("isUnlocked"), Str("unlockType"), Str("_mp3Urls"),
      {1, 0, 0, 6}, {1, 8}, Int(2),
      {6}, Int(8), Str("première"), {1}, Int(999), RefTo(9),
      {1}, Int(7), Int(6), RefTo(5), {0}, Int(1), {10},
      {17}, Int(9), Int(2), RefTo(8), {10},
  });
  // clang-format on
  const GameDataPtr data = FromBinary<GameData>(Join({stream, Str("bytes after the end")}));

  // The stream leaves `config` out, which gives a default one and not null.
  EXPECT_EQ(data->config->liveAtStart, 3);
  EXPECT_EQ(data->user->TotalCoin(), 300);
  EXPECT_EQ(data->user->TotalPlay(), 0x1'0000'0001);
  EXPECT_EQ(data->user->latencyUser, 1.5f);
  ASSERT_THAT(Ids(data->stages), ElementsAre("première", std::string(130, 'n'), "première"));
  EXPECT_EQ(data->stages[0], data->stages[2]);
  EXPECT_TRUE(data->stages[0]->isUnlocked && !data->stages[1]->isUnlocked);
  EXPECT_EQ(data->stages[0]->unlockType, UnlockType::Local);
  EXPECT_THAT(data->stages[0]->Mp3Urls(), ElementsAre("première", ""));
}

TEST_F(SaveFormatTest, WritesWhatWouldBeMadeByHand) {
  GameData data;
  // The two null members take a null record and use up no id. With 1 for the root and 2 for the
  // library, the four empty lists get 3 to 6.
  data.config = nullptr;
  data.user = nullptr;
  const auto emptyArray = [](int id, std::string_view type) {
    return Join({{7}, Int(id), {0}, Int(1), Int(0), {4}, Str(type), Int(2)});
  };
  // clang-format off
  EXPECT_EQ(ToBinary(data), Stream({
      {5}, Int(1), Str("GameData"), Int(6),
      Str("config"), Str("user"), Str("stages"), Str("characters"), Str("balls"), Str("themes"),
      {4, 4, 4, 4, 4, 4},
      Str("GameConfig"), Int(2), Str("UserData"), Int(2), Str("StageData[]"), Int(2),
      Str("ItemSave[]"), Int(2), Str("ItemSave[]"), Int(2), Str("ItemSave[]"), Int(2), Int(2),
      {10}, {10}, RefTo(3), RefTo(4), RefTo(5), RefTo(6),
      emptyArray(3, "StageData"), emptyArray(4, "ItemSave"), emptyArray(5, "ItemSave"),
      emptyArray(6, "ItemSave"),
  }));
  // clang-format on
}

/// Gives every number, truth value and text of a record a value of its own.
template <class T>
void Scramble(T& record, int seed) {
  T::Fields(record, [&]<class Field>(std::string_view name, Field& field) {
    ++seed;
    // The bool comes first because it is an arithmetic type too: a number such as -1001 would turn
    // it into true, and a default of true would go untested.
    if constexpr (std::is_same_v<Field, bool>) {
      field = !field;
    } else if constexpr (std::is_arithmetic_v<Field> || std::is_enum_v<Field>) {
      field = static_cast<Field>(-seed * 1001);
    } else if constexpr (std::is_assignable_v<Field&, std::string>) {
      field = std::string(seed, 'x').append(name);
    }
  });
}

GameData FullSave() {
  GameData data;
  Scramble(*data.config, 0);
  Scramble(*data.user, 20);
  const StagePtr stage = std::make_shared<StageData>();
  // A seed of 125 gives texts of at least 126 letters plus the name, so they reach the lengths
  // that need two bytes.
  Scramble(*stage, 125);
  stage->SetTrackDatas({{"1.mp3", ""}, {"2.mp3", "2.mid"}});
  stage->MidUrls();
  data.stages = {stage, NewItem("plain"), stage};
  Scramble(data.balls.emplace_back(), 5);
  return data;
}

TEST_F(SaveFormatTest, EveryFieldSurvives) {
  const Bytes bytes = ToBinary(FullSave());
  const GameDataPtr again = FromBinary<GameData>(bytes);
  // Comparing bytes covers the fields without naming them, but would miss a value that the writer
  // itself loses, hence the direct checks below.
  EXPECT_EQ(ToBinary(*again), bytes);
  EXPECT_EQ(again->stages[0], again->stages[2]);
  EXPECT_EQ(again->stages[0]->totalTimePlay, FullSave().stages[0]->totalTimePlay);
  EXPECT_THAT(again->stages[0]->Mp3Urls(), ElementsAre("1.mp3", "2.mp3"));
}

TEST_F(SaveFormatTest, ASaveCutAtAnyLengthIsUnreadable) {
  const Bytes whole = ToBinary(FullSave());
  // The longest cut lacks one byte, the closing record, and even that is required.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    const Bytes cut(whole.begin(), whole.begin() + length);
    EXPECT_THROW(FromBinary<GameData>(cut), nrbf::FormatError) << length;
  }
}

TEST_F(SaveFormatTest, HostileStreamsAreRefused) {
  const Bytes stages = ClassOf(1, "GameData", "stages");
  Bytes nested = ClassOf(1, "GameData", "x");
  for (int id = 3; id < 1000; ++id) nested = Join({nested, {1}, Int(id), Int(1)});
  // clang-format off
  // A text of 16 KiB that a list refers to 2,000 times.
  Bytes repeated = Join({stages, {16}, Int(3), Int(1), ClassOf(4, "StageData", "_mp3Urls"), {17},
                         Int(5), Int(2001), {6}, Int(6), {0x80, 0x80, 1}, Bytes(1 << 14, 'x')});
  // A reference takes five bytes but stands for 16 KiB, so about 26 KB of stream would unpack to
  // some 31 MiB.
  for (int i = 0; i < 2000; ++i) repeated = Join({repeated, RefTo(6)});

  // The first half of a pair is a part of the expected message, so a refusal for another reason
  // fails the test. A length of FF FF FF FF 07 is INT_MAX, still a valid number, so that text
  // merely ends too soon, whereas bytes that go on with the top bit set are an impossible length.
  // A run of 2 or 0 nulls does not fit where one value is due.
  const std::pair<const char*, Bytes> cases[] = {
      {"another class", Stream({ClassOf(1, "Process", "x"), {10}})},
      {"another class", Stream({ClassOf(1, "GameData", "user"), RefTo(1)})},
      {"wrong kind", Stream({stages, {6}, Int(3), Str("text")})},
      {"wrong type", Stream({ClassOf(1, "GameData", "user"),
                             ClassOf(3, "UserData", "coin"), {10}})},
      {"leads nowhere", Stream({stages, RefTo(9)})},
      {"used twice", Stream({stages, {6}, Int(1), Str("")})},
      {"never described", Stream({{1}, Int(1), Int(1)})},
      {"impossible count", Stream({stages, {16}, Int(3), Int(INT_MAX), {14}, Int(INT_MAX)})},
      {"impossible count", Stream({{5}, Int(1), Str("GameData"), Int(-1)})},
      {"more values", Stream({{16}, Int(3), Int(40), {13, 40}, {16}, Int(4), Int(40), {13, 40}})},
      {"does not fit", Stream({stages, {13, 2}})},
      {"does not fit", Stream({stages, {13, 0}})},
      {"ends too soon", Stream({{6}, Int(1), {0xFF, 0xFF, 0xFF, 0xFF, 0x07}})},
      {"impossible length", Stream({{6}, Int(1), Bytes(12, 0xFF)})},
      {"unsupported type", Stream({{21}, Int(0)})},
      {"too deeply", Stream({nested, {10}})},
      {"beyond all reason", Stream({repeated})},
  };
  // clang-format on
  for (const auto& [fault, stream] : cases) {
    EXPECT_THAT([&] { FromBinary<GameData>(stream); },
                testing::ThrowsMessage<nrbf::FormatError>(testing::HasSubstr(fault)));
  }
}

TEST_F(SaveFormatTest, SavingAndLoadingOnlyLogTheirFailures) {
  EXPECT_EQ(FileExtend::LoadData<GameData>("GameData"), nullptr);
  EXPECT_EQ(Logged("[LoadData] Error GameData NOT found"), 1);

  FileExtend::SaveData("GameData", FullSave());
  // A GameConfig under the same name gives a file that is whole but has the wrong root, which
  // loading has to turn down like a damaged one.
  FileExtend::SaveData("GameData", GameConfig());
  EXPECT_EQ(Logged("[SaveData] Done: GameData\n" + savePath), 1);
  EXPECT_EQ(Logged("[SaveData] Done: GameData 2026-01-01 12:00:00\n" + savePath), 1);
  EXPECT_EQ(Files::Read(savePath), ToBinary(GameConfig()));
  EXPECT_EQ(FileExtend::LoadData<GameData>("GameData"), nullptr);
  EXPECT_EQ(Logged("[LoadData]: Exception: GameData "), 1);

  FileExtend::SaveData("../GameData", GameConfig());
  EXPECT_EQ(Logged("[SaveData] Exception: ../GameData "), 1);
}

}  // namespace
}  // namespace nutmeg::data

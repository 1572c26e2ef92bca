/*
 * Checks how a list of times becomes a chart of typed notes, and how runs of notes with like gaps
 * become combos. Times are turned into charts and compared as lists of times, strings of types or
 * note indices. The combo tests start from finished charts, as grouping reads the types and gaps
 * set there.
 */
#include <gmock/gmock.h>

#include "music/notes.h"

namespace nutmeg::music {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

TEST(Chart, TakesOneNoteForEachPlayableTime) {
  // A start note at 0 is put in front and times before 3 are dropped. The second 3 goes as a
  // duplicate, and 3.2 because it is only 0.075 after 3.125.
  const NoteList chart = ChartOf({1, 2.99f, 3, 3, 3.125f, 3.2f, 3.3125f, 5});
  ASSERT_THAT(TimesOf(chart), ElementsAre(0, 3, 3.125f, 3.3125f, 5));
  // Gap i lies before note i and gap i + 1 after it. The last note has no successor and gets 1.
  const float gaps[] = {0, 3, 0.125f, 0.1875f, 1.6875f, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(chart[i]->index, i);
    EXPECT_EQ(chart[i]->deltaTimeWithPrev, gaps[i]);
    EXPECT_EQ(chart[i]->deltaTimeWithNext, gaps[i + 1]);
  }
  EXPECT_EQ(TypesOf(ChartOf({1, 2})), "START");
  EXPECT_THAT(ChartOf({}), IsEmpty());
}

TEST(Chart, TypesRunsOfLikeGaps) {
  // In the fourth case 4.75 opens the faster X1 run, so the X2 run already ends at 4.25.
  const std::pair<std::vector<float>, std::string> cases[] = {
      {Evenly(5, 0.25f), "START X1S X1 X1 X1 X1E"},
      {Evenly(5, 0.5f), "START X2S X2 X2 X2 X2E"},
      {{3, 3.25f, 3.5f, 4.5f, 6.75f}, "START X1S X1 X1E X16S X4S"},
      {{3, 3.25f, 3.75f, 4.25f, 4.75f, 5, 5.25f}, "START X1S X1E X2S X2E X1S X1 X1E"},
      {{3, 3.25f, 4.25f, 5.25f, 6.25f}, "START X1S X1E X4S X4 X4E"},
  };
  for (const auto& [times, types] : cases) EXPECT_EQ(TypesOf(ChartOf(times)), types);
}

TEST(Chart, AGapRoundsUpFromThreeTenthsOfAUnit) {
  using enum NoteType;
  const std::pair<float, NoteType> cases[] = {{1.25f, X1}, {1.4f, X2}, {2.25f, X2}, {2.5f, X4},
                                              {4.2f, X4},  {4.5f, X8}, {8.25f, X8}, {8.4f, X16}};
  for (const auto& [ratio, family] : cases) {
    // The unit is 0.25 s, so 1.4 means gaps of 0.35 s. With the extra note at 3, index 4 is the
    // middle of the even run.
    std::vector<float> times = Evenly(5, ratio * 0.25f, 3.25f);
    times.insert(times.begin(), 3);
    EXPECT_EQ(FamilyOf(ChartOf(times)[4]->noteType), family) << ratio;
  }
}

TEST(Chart, TheGapFilterSortsAndMeasuresFromTheLastNoteKept) {
  // Sorted, 2.1 is too close to 2.0, but 2.2 is kept because it is measured from 2.0 and not from
  // 2.1.
  const NoteList notes = MidiUtils::TimeToNoteDatas(std::vector{2.2f, 2.0f, 2.1f, 2.25f}, 0.15f);
  ASSERT_THAT(TimesOf(notes), ElementsAre(2.0f, 2.2f));
  EXPECT_THAT(notes[0]->deltaTimeWithNext, FloatNear(0.2f, 1e-5f));
  EXPECT_THAT(notes[1]->deltaTimeWithNext, FloatNear(0.05f, 1e-5f));
}

std::vector<int> Sizes(const NoteComboData& group) {
  std::vector<int> sizes;
  for (const NoteList& combo : group.combos) sizes.push_back(combo.size());
  return sizes;
}

TEST(Combos, LongRunsAreCutAndMarkedAtTheCuts) {
  const std::pair<int, std::vector<int>> cases[] = {
      {15, {15}}, {16, {16}}, {17, {15, 2}}, {31, {15, 16}}, {40, {15, 15, 10}}};
  for (const auto& [length, sizes] : cases) {
    const NoteList chart = ChartOf(Evenly(length, 0.25f));
    const auto groups = MidiUtils::GetGroupComboData(chart);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(Sizes(groups[0]), sizes);

    std::string types = "START";
    for (const int size : sizes) {
      types += " X1S";
      for (int i = 2; i < size; ++i) types += " X1";
      types += " X1E";
    }
    EXPECT_EQ(TypesOf(chart), types);
  }
}

TEST(Combos, AreGroupedByFamilyShortestGapsFirst) {
  std::vector<float> times = Evenly(13, 1);
  times.push_back(15.25f);
  const auto groups = MidiUtils::GetGroupComboData(ChartOf(times));
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].name, "X1");
  // The strings join note indices. Notes 1 to 12 are a second apart and are cut into fives; 13 is
  // 0.25 s before 14.
  EXPECT_THAT(groups[0].comboDataStrings, ElementsAre("13-14"));
  EXPECT_EQ(groups[1].noteType, NoteType::X4);
  EXPECT_THAT(groups[1].comboDataStrings, ElementsAre("1-2-3-4-5", "6-7-8-9-10", "11-12"));
}

TEST(Combos, ALoneStartIsNoCombo) {
  NoteList singles;
  EXPECT_EQ(MidiUtils::GetComboData(ChartOf({3, 3.25f, 3.5f, 4.5f, 6.75f}), singles).size(), 1u);
  // 4.5 and 6.75 each open a run that no note continues.
  EXPECT_THAT(TimesOf(singles), ElementsAre(4.5f, 6.75f));
}

}  // namespace
}  // namespace nutmeg::music

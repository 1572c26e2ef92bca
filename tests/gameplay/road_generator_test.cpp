/*
 * Turns lists of note times into road records and checks their pace, lanes, defenders and
 * checkpoints. Generate stores the times as the current chart and has RoadExtends::LoadRoads fill
 * the fixture's RoadManager from it. Record 0 is the start, the notes follow from record 1, and an
 * END record closes the list, so note n of a short song is found at Road(n). Later records are
 * laid out from earlier ones, which is why many checks compare neighbours.
 */
#include <gmock/gmock.h>

#include <set>

#include "gameplay/road/game_level_manager.h"
#include "gameplay/road/road_extends.h"
#include "gameplay/road/road_manager.h"
#include "music/chart/midi_helper.h"
#include "music/notes.h"
#include "support/engine_test.h"

namespace nutmeg::gameplay {
namespace {

using enum music::NoteType;
using music::Evenly;
using testing::ElementsAre;

class RoadGenerator : public test::EngineTest {
 protected:
  void Generate(const std::vector<float>& times) {
    // The chart has to be set first, because the next line reads the notes back from MidiHelper.
    music::MidiHelper::SetNoteDatas(music::ChartOf(times));
    RoadExtends::LoadRoads(roads, music::MidiHelper::NoteDatas());
  }
  const RoadData& Road(int index) { return *roads[index]; }
  /// The speed factor on the way to a record.
  float Factor(int index) {
    // Distance over time gives the actual speed, and dividing by the base speed leaves 1 for an
    // unchanged pace. It needs a previous record, so the index starts at 1.
    const RoadData& road = Road(index);
    return (road.start.z - road.prePos.z) / road.DeltaTimeWithPrev() / roads.speed.z;
  }

  GameLevelManager& curves = Make<GameLevelManager>();
  RoadManager& roads = Make<RoadManager>();
};

TEST(RoadRecord, KnowsItsPlaceInACombo) {
  // X32 and X64 belong to the X16 combo but never open or close it: X32S is no start and X64E no
  // end. END also reports X16.
  const struct {
    music::NoteType type, combo;
    bool start, end;
  } cases[] = {{START, START, false, false}, {X1S, X1, true, false},   {X2, X2, false, false},
               {X8E, X8, false, true},       {X16S, X16, true, false}, {X32S, X16, false, false},
               {X64E, X16, false, false},    {END, X16, false, false}};
  for (const auto& each : cases) {
    RoadData road;
    road.SetNoteType(each.type);
    EXPECT_EQ(std::tuple(road.ComboType(), road.IsStartOfCombo(), road.IsEndOfCombo()),
              std::tuple(each.combo, each.start, each.end))
        << ToString(each.type);
  }
}

TEST_F(RoadGenerator, TakesItsPaceFromTheSmallestGap) {
  // With a length of 1 the speed begins as 1 / gap: 0.25 gives 4, while 0.125 would give 8 and is
  // held at 5.
  roads.minLenghtAction = 1;
  const struct {
    float gap, unitGap, speed, multiple;
  } cases[] = {{0.25f, 0.25f, 4, 1},
               {0.125f, 0.125f, 5, 1},  // At the upper limit.
               {0.5f, 0.25f, 3, 2},     // No quick notes: the gap is halved, the speed cut.
               {1, 0.5f, 2.5f, 2}};     // At the lower limit.
  for (const auto& each : cases) {
    Generate(Evenly(6, each.gap));
    EXPECT_EQ(std::tuple(roads.minDeltaTimeWithPrev, roads.speed.z, Road(3).multiPreByX1),
              std::tuple(each.unitGap, each.speed, each.multiple));
  }
}

TEST_F(RoadGenerator, SpeedsUpThroughQuickRunsAndOverLongGapsOnlyInSongsWithQuickRuns) {
  Generate({3, 3.25f, 3.5f, 4, 5, 7});
  // The notes at 3, 3.25 and 3.5 form the quick run, and each adds an eighth. The half-second gap
  // falls back to 1, then one second gives 2 and two seconds give 2.5.
  const float expected[] = {1.125f, 1.25f, 1.375f, 1, 2, 2.5f};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(Factor(i + 1), expected[i], 1e-4) << i;
  // The shorter gap, at that speed, in between 4/3 and 4 parts: 5/7 of the way through the song.
  EXPECT_NEAR(Road(5).lengthAction, 1 * 2 * 2.5f / Lerp(4.f / 3, 4.f, 5.f / 7), 1e-4);
  // A note inside the quick run takes the whole way to the next one: 0.25 seconds at factor 1.25
  // and base speed 2.5, about 0.78.
  EXPECT_NEAR(Road(2).lengthAction, 0.25f * 1.25f * 2.5f, 1e-4);
  EXPECT_FLOAT_EQ(Road(7).lengthAction, 2.5f * 0.5f);

  // The same song without the note at 3.25 has no quick run, so even its two-second gap keeps
  // factor 1.
  Generate({3, 3.5f, 4, 5, 7});
  for (int i = 1; i <= 5; ++i) EXPECT_NEAR(Factor(i), 1, 1e-4) << i;
}

TEST_F(RoadGenerator, LinksTheRecordsAndEndsASecondAfterTheLastNote) {
  Generate(Evenly(8, 1));
  // Eight notes plus the start and END records.
  ASSERT_EQ(roads.Count(), 10);
  std::vector<int> checkpoints;
  for (int i = 1; i < roads.Count(); ++i) {
    EXPECT_EQ(Road(i).Index(), i);
    EXPECT_EQ(Road(i).start, Road(i - 1).end);
    EXPECT_EQ(Road(i).prePos, Road(i - 1).start);
    EXPECT_EQ(Road(i).preData, Road(i - 1).beatData);
    EXPECT_EQ(Road(i).preLengthAction, Road(i - 1).lengthAction);
    checkpoints.push_back(Road(i).checkpoint);
  }
  // In single precision 3/10 and 6/10 lie just past the two marks.
  EXPECT_THAT(checkpoints, ElementsAre(1, 1, 1, 2, 2, 2, 2, 3, 0));
  EXPECT_EQ(Road(9).NoteType(), END);
  // The eight notes run from 3 to 10, and END follows one second later.
  EXPECT_EQ(Road(9).Time(), 11);
  EXPECT_EQ(std::abs(Road(9).start.x), 1);
  EXPECT_FLOAT_EQ(Road(9).start.z, Road(8).start.z + roads.speed.z);
  EXPECT_FALSE(Road(8).HasDefender());
}

TEST_F(RoadGenerator, StepsThroughTheLanesAndWidensThemAfterTheFirstStar) {
  // Equal limits fix the width of a sidestep at 1, so the positions are whole numbers and survive
  // the conversion to int below.
  roads.minDistanceX = roads.maxDistanceX = 1;
  Generate(Evenly(90, 0.5f));
  std::set<std::tuple<bool, int, int>> steps;
  for (int i = 1; i <= 90; ++i) {
    const int from = Road(i).prePos.x, to = Road(i).start.x;
    EXPECT_LE(std::abs(to), 2);
    if (Road(i).IsStartOfCombo()) {
      EXPECT_EQ(std::abs(to - from), 1);
    } else if (from <= 0) {
      // Steps that begin right of the middle are left out, so the set describes the middle and the
      // left side only. Lane -2 appears only once a checkpoint is set.
      steps.emplace(Road(i).checkpoint > 0, from, to);
    }
  }
  EXPECT_EQ(steps,
            (decltype(steps){
                {false, 0, -1}, {false, -1, 0}, {true, 0, -1}, {true, -1, -2}, {true, -2, -1}}));
}

TEST_F(RoadGenerator, PutsDefendersAtComboEndsAndSlowNotesOnTheSideAwayFromThePass) {
  Generate({3, 3.25f, 3.5f, 4, 4.5f, 5.5f, 6.5f, 7.5f});
  std::vector<int> guarded;
  for (const RoadDataPtr& road : roads.roadDatas) {
    if (!road->HasDefender()) continue;
    const EnemyInRoadData& defender = road->enemyData;
    // Defenders are numbered without gaps, so each index equals the number of guarded records
    // before it.
    EXPECT_EQ(defender.index, std::ssize(guarded));
    guarded.push_back(road->Index());
    const float ahead = 2 + 1.5f * road->lengthAction;
    // A pass that goes left or straight on puts him on the right, any other on the left.
    const float side = road->start.x >= road->end.x ? 1 : -1;
    // The sideways distance is capped so that he stays within 2.75 of the middle: from x = 1 at
    // most 1.75 remains.
    const float aside = std::min(road->lengthAction + 2, 2.75f - std::abs(road->start.x));
    EXPECT_VEC_NEAR(defender.position, road->start + Vec3(side * aside, 0, ahead), 1e-4);
    EXPECT_NEAR(defender.time, ahead / (Factor(road->Index()) * roads.speed.z), 1e-4);
  }
  // Record 3 ends the quick run, and 5, 6 and 7 are each followed by a full second. Record 8 is
  // the last note and has no defender.
  EXPECT_THAT(guarded, ElementsAre(3, 5, 6, 7));
}

TEST_F(RoadGenerator, StopsAtTheNoteLimitButMeasuresProgressByTheWholeSong) {
  Generate(Evenly(1500, 0.25f));
  ASSERT_EQ(roads.Count(), 1001);
  // Record 999 of 1500 notes is about two thirds through. Measured against the 1001 records kept,
  // it would stand at the very end, where the eight-note song has checkpoint 3.
  EXPECT_EQ(Road(999).checkpoint, 2);
  EXPECT_EQ(Road(1000).NoteType(), END);
}

TEST_F(RoadGenerator, KeepsTheRoadWithoutNotesAndStaysFiniteOnOddOnes) {
  host.keepLog = true;
  Generate(Evenly(4, 0.5f));
  Generate({});
  // The six records of the four-note song remain, since an empty chart is logged and leaves the
  // road alone.
  EXPECT_EQ(roads.Count(), 6);
  EXPECT_EQ(Logged("[GetNotes]-> Total: 0"), 1);

  curves.diffInGame = Curve::Line(1, 1);
  // The start note alone; one note; and gaps of many seconds.
  for (const auto& times : {std::vector{1.f}, std::vector{3.f}, std::vector{9.f, 18.f, 27.f}}) {
    Generate(times);
    for (const RoadDataPtr& road : roads.roadDatas) {
      // One NaN or infinity makes the whole sum non-finite, so a single check covers all five
      // values.
      EXPECT_TRUE(std::isfinite(road->lengthAction + road->process + road->start.z +
                                road->multiNextByX1 + road->enemyData.time));
    }
  }
}

}  // namespace
}  // namespace nutmeg::gameplay

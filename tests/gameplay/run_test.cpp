/*
 * Plays runs from kick-off to their end on the fixture's field and holds the clock, the
 * footballer's states and the statistics against known note times. Prepare lays the road for a
 * list of notes, a tap starts it, and PlayUntil or AwaitState carries it on, so listeners are
 * added in between or straight after Start. Record 0 is the start, notes follow from 1 and a last
 * record ends the road: four notes make six records. The first note of Evenly lies at 3 seconds.
 * Judgement is the same fixture under a second name, which gives hits and misses a suite of their
 * own.
 */
#include "gameplay/camera/camera_controller.h"
#include "gameplay/run_fixture.h"
#include "music/chart/midi_helper.h"
#include "music/players/music_manager.h"

namespace nutmeg::gameplay {
namespace {

using enum ObjectState;
using testing::ElementsAre;

using Judgement = RunTest;

TEST_F(RunTest, WaitsWithItsMusicCuedUntilTheFirstTouch) {
  BuildField(GameControlType::Touch);
  Prepare(Evenly(10, 0.5f));
  RunFor(1);
  EXPECT_EQ(run->Elapsed(), 0);
  EXPECT_FALSE(music::MusicManager::IsPlaying());
  EXPECT_EQ(roads->ChildrenCount(), 4);
  EXPECT_EQ(Piece(0), nullptr);
  EXPECT_EQ(*GameCoreManager::Speed, roads->speed);

  std::vector<std::pair<int, float>> moves;
  // The second value is the time left to the note when the footballer moves on. The starting tap
  // reports record 1 with 0; the tap near 2.9 reports record 2 with 3 - pausedAt, about 0.1.
  GameCoreManager::OnNextRoadChanged.Add(
      *run, [&](const RoadDataPtr& next, float left) { moves.emplace_back(next->Index(), left); });
  Tap();
  PlayUntil(2.9f);
  GameStateManager::Pause();
  const float pausedAt = run->Elapsed();
  RunFor(1);
  Tap();
  EXPECT_EQ(State(), GameState::Play);
  EXPECT_EQ(run->Elapsed(), pausedAt);
  EXPECT_THAT(moves, ElementsAre(std::pair(1, 0.f))) << "The touch that resumes plays nothing";

  // A tap is judged in the frame that it comes in.
  Tap();
  Step();
  EXPECT_EQ(moves.back(), std::pair(2, 3 - pausedAt));
  // Four pieces stand on the road at first, and moving on to record 2 has brought in the one for
  // record 5.
  EXPECT_NE(Piece(5), nullptr);
}

TEST_F(RunTest, ReturnsToTheMenusWhenTheMusicFailsAndStaysThereWhenLeft) {
  BuildField(GameControlType::Drag);
  music::MidiHelper::SetNoteDatas(music::ChartOf(Evenly(4, 0.5f)));
  // Leaving after 0.2 and after 0.8 seconds interrupts the preparation at two points. The 2
  // seconds that follow would expose a late step that still changed the state or laid a road.
  for (const float leaveAfter : {0.2f, 0.8f}) {
    GameStateManager::Init();
    RunFor(leaveAfter);
    GameStateManager::Idle();
    RunFor(2);
    EXPECT_EQ(State(), GameState::Idle);
    EXPECT_EQ(roads->ChildrenCount(), 0);
  }
  // Without a clip nobody calls Idle here; the start itself has to fall back to it.
  music::MusicManager::AudioSourceReal()->SetClip(nullptr);
  GameStateManager::Init();
  AwaitState(GameState::Idle);
}

TEST_F(RunTest, AFlawlessRunEarnsItsStarsOneByOneAndFullAccuracy) {
  Start(GameControlType::Drag, Evenly(20, 0.5f));
  std::vector<std::pair<int, int>> starsAtTarget;
  GameStatistics::OnStarsChanged.Add(
      *run, [&](int stars) { starsAtTarget.emplace_back(stars, run->NextRoadIndex()); });
  AwaitState(GameState::WaitComplete);
  EXPECT_THAT(starsAtTarget, ElementsAre(std::pair(1, 3), std::pair(2, 10), std::pair(3, 20)));
  EXPECT_EQ(*GameStatistics::Accurate, 100);
  EXPECT_EQ(GameStatistics::Perfect(), 20);
  EXPECT_EQ(GameStatistics::Process(), 1);
}

TEST_F(RunTest, AutoPlayActsJustBeforeEachNoteAndSteersByItself) {
  BuildField(GameControlType::Drag);
  // Lanes one unit off the centre are out of reach of a footballer who stands still, since 0.7 is
  // already a miss, so full accuracy proves the steering. The distances are set before Prepare,
  // which lays the road.
  roads->minDistanceX = roads->maxDistanceX = 1;
  GameCoreManager::SetIsAuto(true);
  Prepare(Evenly(12, 0.5f));
  GameCoreManager::OnNextRoadChanged.Add(*run, [](const RoadDataPtr& next, float left) {
    // Index 1 is the report of the kick-off, which has no note behind it. For the others, 0.011
    // give or take 0.01 puts the action 1 to 21 milliseconds before the note.
    if (next->Index() > 1) EXPECT_NEAR(left, 0.011f, 0.01f);
  });
  Tap();
  AwaitState(GameState::WaitComplete);
  EXPECT_EQ(*GameStatistics::Accurate, 100);
}

TEST_F(RunTest, AContinueResumesASecondBeforeTheLastSlowNoteThatWasHit) {
  // Records 1 to 4 are half a second from their next note; the quick ones begin with record 5, at
  // 5 seconds. By 5.6 the notes up to record 7 have been hit, so the run returns to record 4, at
  // 4.5, and resumes a second earlier, at 3.5.
  Start(GameControlType::Drag, {3, 3.5f, 4, 4.5f, 5, 5.25f, 5.5f, 5.75f, 6.25f, 6.75f});
  const RoadDataPtr resumeAt = (*roads)[4];
  StandAt(0.3f);
  PlayUntil(5.6f);
  StandAt(-2);
  AwaitState(GameState::WaitGameOver);
  Time::SetScale(0.25f);
  Continue();
  EXPECT_EQ((*roads)[4], resumeAt) << "The road is kept";
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(run->Elapsed(), 3.5f);
  EXPECT_NEAR(music::MusicManager::AudioSourceReal()->Position(), 3.5f, 0.02f);
  EXPECT_VEC_NEAR(player->Position(), resumeAt->start - roads->speed, 1e-4);
  // At 0.3 from the lane a hit is normal and worth one point. Seven notes were hit, but the
  // seventh's point came after its announcement, so 6 is what returns.
  EXPECT_EQ(GameStatistics::Score(), 6) << "As it stood when the last hit was announced";
  EXPECT_EQ(*GameCoreManager::GameOverAtRoadIndex, -1);
  EXPECT_EQ(Piece(4), nullptr);

  Tap();
  // Record 4 has been hit already, so play goes on with 5. Records 5 to 10 are now met from the
  // centre line, and six perfect hits among ten notes make 60.
  EXPECT_EQ(run->NextRoadIndex(), 5);
  AwaitState(GameState::WaitComplete);
  EXPECT_EQ(*GameStatistics::Accurate, 60);

  GameStateManager::Restart();
  Prepare(Evenly(4, 0.5f));
  EXPECT_EQ(std::tuple(run->Elapsed(), roads->Count(), GameStatistics::Score()),
            std::tuple(0, 6, 0));
}

TEST_F(RunTest, AContinueWithoutAHitStartsAfreshAndWithoutASlowNoteAtTheFirstTarget) {
  // At a quarter of a second apart these notes are quick, so there is no slow one to return to.
  // The first loss comes without a hit, and the road is laid anew from 0. The second comes after a
  // hit at 3, and the clock goes back one second from that note, to 2.
  Start(GameControlType::Touch, Evenly(10, 0.25f));
  const RoadDataPtr first = (*roads)[1];
  AwaitState(GameState::WaitGameOver);
  Continue();
  EXPECT_EQ(run->Elapsed(), 0);
  EXPECT_NE((*roads)[1], first);

  Tap();
  PlayUntil(3);
  Tap();
  AwaitState(GameState::WaitGameOver);
  Continue();
  EXPECT_EQ(Logged("Cannot reborn cause cannot find RoadData at: 3."), 1);
  EXPECT_EQ(run->Elapsed(), 2);
}

TEST_F(Judgement, ATapDoesNothingFarOffAndMissesJustBeforeTheWindow) {
  Start(GameControlType::Touch, Evenly(4, 0.5f));
  // The note lies at 3. A tap 1.1 seconds early is ignored and the run lives on; one 0.5 seconds
  // early falls in the approach and loses the run, with one vibration.
  PlayUntil(1.9f);
  Tap();
  EXPECT_THAT(footballerStates, ElementsAre(ObjectState::Start));
  PlayUntil(2.5f);
  Tap();
  Step();
  EXPECT_THAT(footballerStates, ElementsAre(ObjectState::Start, PreAction, MissAction));
  EXPECT_EQ(State(), GameState::WaitGameOver);
  EXPECT_EQ(Logged("touch som qua"), 1);
  EXPECT_EQ(host.vibrations, 1);
}

TEST_F(Judgement, InTheTapModeReachingTheEndCompletesTheRunWithItsAccuracy) {
  Start(GameControlType::Touch, Evenly(7, 0.5f));
  // The tap at the end target itself is ignored.
  for (int i = 1; i <= 8; ++i) {
    PlayUntil(Road(i).Time());
    Tap();
  }
  AwaitState(GameState::WaitComplete);
  EXPECT_EQ(Logged("ko touch"), 0);
  EXPECT_EQ(*GameStatistics::Accurate, 100);
  EXPECT_EQ(GameStatistics::Perfect(), 7);
  EXPECT_EQ(GameStatistics::Stars(), 3);
}

TEST_F(Judgement, AHitIsPerfectOrNormalAndLeftOrRightByWhereTheFootballerIs) {
  Start(GameControlType::Drag, Evenly(5, 0.5f));
  // Zero counts as right. At 0.1 from the lane a hit is still perfect, which lengthens the streak
  // and leaves the score alone; at 0.11 it is normal, which resets the streak and adds a point.
  // Both tallies carry over from one case to the next.
  const struct {
    float x;
    ObjectState waiting, verdict;
    int streak, score;
  } cases[] = {{0, WaitActionRight, DoActionPerfectRight, 1, 0},
               {-0.1f, WaitActionLeft, DoActionPerfectLeft, 2, 0},
               {-0.11f, WaitActionLeft, DoActionNormalLeft, 0, 1},
               {0.6f, WaitActionRight, DoActionNormalRight, 0, 2}};
  for (const auto& each : cases) {
    const int index = run->NextRoadIndex();
    footballerStates.clear();
    StandAt(each.x);
    // By 0.12 seconds after the note the footballer is back in Start, while the next note is still
    // 0.38 away and its PreAction has not begun, so the list holds the states of one target.
    PlayUntil(Road(index).Time() + 0.12f);
    EXPECT_THAT(footballerStates, ElementsAre(PreAction, WaitAction, each.waiting, DoAction,
                                              each.verdict, ObjectState::Start));
    EXPECT_EQ(Piece(index)->State(), each.verdict);
    EXPECT_EQ(GameStatistics::PerfectToScale(), each.streak);
    EXPECT_EQ(GameStatistics::Score(), each.score);
  }
}

TEST_F(Judgement, TheBallSoundsByTheGapItCrossesAndTheCrowdChantsAtTheFirstTwoStars) {
  ListenToSounds();
  Start(GameControlType::Drag, {3, 3.25f, 3.5f, 4, 4.5f, 5, 6, 8, 8.25f, 8.5f, 9});
  // A gap of 0.25 seconds to the next note gives X1, 0.5 gives X2 and 2 gives X8, while S and E
  // mark the first and last note of a run. Six X1 kinds, three X2 kinds and two longer ones
  // account for the 6, 3 and 2 ball sounds below.
  ASSERT_EQ(music::TypesOf(music::MidiHelper::NoteDatas()),
            "START X1S X1 X1E X2S X2 X2E X8S X1S X1 X1E X4S");
  AwaitState(GameState::WaitComplete);
  RunFor(0.5f);

  EXPECT_EQ(Heard("sfx_ball_crowd_chants_0"), 1) << "When the run is ready";
  EXPECT_EQ(Heard("Referee"), 1) << "At the kick-off";
  EXPECT_EQ(Heard("sfx_ball_hits_stuff_1"), 6) << "Below X2S";
  EXPECT_EQ(Heard("sfx_ball_hits_stuff_2"), 3) << "Below X4S";
  EXPECT_EQ(Heard("sfx_ball_hits_stuff_3"), 2);
  EXPECT_EQ(Heard("sfx_ball_crowd_chants_1"), 1);
  EXPECT_EQ(Heard("sfx_ball_crowd_chants_2"), 1);
  EXPECT_EQ(Heard("sfx_ball_crowd_chants_3"), 0) << "The third star is not chanted";
  EXPECT_EQ(GameStatistics::Stars(), 3);
}

TEST_F(Judgement, TheCameraClosesInForQuickRunsAndOpensUpForLongGaps) {
  // The rig has to be there before Start, because the kick-off is what takes its view from 50 to
  // 65.
  const Camera& camera = *Make<CameraController>([](CameraController& rig) {
                            rig.gameCamera = rig.node.Add<Camera>();
                            rig.gameCamera->fieldOfView = 50;
                          }).gameCamera;
  // START X1S X1 X1E X2S X2 X2E X8S X1S X1 X1E X4S, as above.
  Start(GameControlType::Drag, {3, 3.25f, 3.5f, 4, 4.5f, 5, 6, 8, 8.25f, 8.5f, 9});
  PlayUntil(2.9f);
  EXPECT_EQ(camera.fieldOfView, 65) << "The kick-off opens to the default";
  // The first quick run lasts from 3 to 3.5, so 3.4 is in the middle of the closing in. The long
  // gap spans 6 to 8, and 0.4 seconds into the next quick run the view has already left 75.
  PlayUntil(3.4f);
  EXPECT_LT(camera.fieldOfView, 64.5f) << "Closing in on 60 for a quick run";
  PlayUntil(5.9f);
  EXPECT_EQ(camera.fieldOfView, 65) << "Back at the end of each quick run";
  PlayUntil(7.9f);
  EXPECT_EQ(camera.fieldOfView, 75) << "Opened up for the long gap";
  PlayUntil(8.4f);
  EXPECT_LT(camera.fieldOfView, 74);
}

TEST_F(Judgement, ADragMissIsChargedToTheNearestDefender) {
  BuildField(GameControlType::Drag);
  // Records 3 and 6 end combos and have defenders; 9 is the last, and has none.
  for (const auto& [missed, charged] : {std::pair{1, 3}, {3, 3}, {4, 3}, {5, 6}, {8, -1}}) {
    GameStateManager::Restart();
    Prepare({3, 3.25f, 3.5f, 4, 4.25f, 4.5f, 5, 5.25f, 5.5f});
    Tap();
    // Waiting until the record is next lets those before it be hit. Standing 0.7 aside then misses
    // it, where 0.6 would still be a normal hit.
    ASSERT_TRUE(RunUntil([&] { return run->NextRoadIndex() == missed; }));
    StandAt(-0.7f);
    AwaitState(GameState::WaitGameOver);
    // Record 4 is one away from the defender at 3 and two from the one at 6; for record 5 it is
    // the other way round. A miss at 8 has no defender ahead and is charged to none, although 6 is
    // two records back.
    EXPECT_EQ(*GameCoreManager::GameOverAtRoadIndex, charged) << missed;
    EXPECT_EQ(footballerAnim->AnimState(), AnimState::Hit);
    RunFor(0.5f);
  }
}

// The frame is played in steps, in which the footballer meets the target inside its window.
TEST_F(Judgement, AFrameThatStepsOverAWindowStillMeetsItsTarget) {
  Start(GameControlType::Drag, Evenly(6, 0.125f));
  PlayUntil(2.98f);
  // The jump from 2.98 carries the clock past the first note at 3 but not as far as the second at
  // 3.125, so record 2 must be next.
  host.Step(0.1f);
  Step();
  EXPECT_EQ(State(), GameState::Play);
  EXPECT_EQ(run->NextRoadIndex(), 2);
}

TEST_F(Judgement, TouchingADefenderLosesWithoutTheCostOfAMiss) {
  Start(GameControlType::Drag, {3, 3.25f, 3.5f, 4, 4.5f});
  PlayUntil(3.2f);
  // The defender of record 3 is put on top of the footballer and updated by hand with no time
  // passing, so contact alone ends the run. The hit already made stays counted, and unlike a miss
  // this gives no vibration.
  defenders->GetEnemyByRoadIndex(3)->node.SetPosition(player->Position());
  defenders->DoUpdate(run->Elapsed(), 0);
  EXPECT_EQ(State(), GameState::WaitGameOver);
  EXPECT_EQ(*GameCoreManager::GameOverAtRoadIndex, 3);
  EXPECT_EQ(footballerAnim->AnimState(), AnimState::Stumble);
  EXPECT_EQ(host.vibrations, 0);
  EXPECT_EQ(GameStatistics::Perfect(), 1);
}

TEST_F(RunTest, ATargetDimsLightsUpFadesAndComesBackFromThePoolAsNew) {
  Start(GameControlType::Drag, Evenly(6, 0.5f));
  RoadController& piece = *Piece(1);
  const float window = Road(1).lengthAction;
  EXPECT_FLOAT_EQ(piece.igniteWaitAction->rectCollider.size.z, window);
  // With its centre at -1, the approach zone spans from -2 - window / 2 to window / 2: 2 units
  // ahead of the action window, and ending together with it.
  EXPECT_FLOAT_EQ(piece.ignitePreAction->rectCollider.size.z, 2 + window);
  EXPECT_FLOAT_EQ(piece.ignitePreAction->rectCollider.offset.z, -1);

  PlayUntil(1);
  EXPECT_EQ(piece.targetSprite->color.a, 0.5f);
  PlayUntil(3.05f);
  EXPECT_GT(piece.targetSprite->color.a, 0.9f);
  EXPECT_FALSE(piece.hitParticle->IsStopped());
  PlayUntil(3.4f);
  EXPECT_LT(piece.targetSprite->color.a, 0.5f);
  EXPECT_EQ(piece.targetSprite->node.LocalScale(), Vec3(0.75f));

  piece.freezeZ = true;
  // Six notes make record 7 the end of the road. The piece is still faded and shrunk from its
  // first use, so DoInit must restore colour and scale itself, and half a second more shows that
  // no old fade goes on. With freezeZ, just the x of the record's start is taken over.
  piece.DoInit((*roads)[7]);
  GameStateManager::Pause();
  RunFor(0.5f);
  EXPECT_EQ(piece.targetSprite->color.a, 1);
  EXPECT_EQ(piece.targetSprite->node.LocalScale(), Vec3(1));
  EXPECT_EQ(piece.node.LocalPosition(), Vec3(Road(7).start.x, 0, 0));
  EXPECT_EQ(piece.igniteHitBox->rectCollider.size.x, 10);
}

}  // namespace
}  // namespace nutmeg::gameplay

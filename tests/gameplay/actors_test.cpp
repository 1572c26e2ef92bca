/*
 * Plays short runs frame by frame and checks where the footballer, ball, defenders and field
 * stand, and what they animate and sound like, at chosen moments of the song. A test gives the
 * note times to Start, which lays a road to each note, then advances the run's clock with the
 * fixture's helpers and compares the actors with the roads' times and places. Touches and changes
 * of game state go through static handlers, as they would in play, so the order of calls in a test
 * is the order of events in the run.
 */
#include "data/catalogue/item_datas.h"
#include "gameplay/player/touch_panel_event_script.h"
#include "gameplay/run_fixture.h"
#include "ui/controls/ui_slider.h"

namespace nutmeg::gameplay {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

/// Quick notes, then gaps of 2, 4 and 8 of theirs.
const std::vector<float> widening{3, 3.25f, 3.5f, 4, 5, 7, 8, 9};

class Footballer : public RunTest {
 protected:
  /// Drags to the screen point that lies `units` of the footballer's travel right of the centre.
  void DragTo(float units) {
    // The travel is the world distance times dragDelta, so dividing gives the world point: with a
    // dragDelta of 2, 5 units lie at x = 2.5. The camera then turns that into the screen point a
    // finger would touch.
    const Vec3 inWorld{units / player->dragCtrl->dragDelta, 0, player->dragCtrl->defaultTouchZ};
    TouchPanelEventScript::OnDragHandle(player->dragCtrl->gameCamera->WorldToScreenPoint(inWorld));
  }
  static void Release() { TouchPanelEventScript::OnDragEndHandle(Vec3(0)); }
  float X() const { return player->Position().x; }
  // A signed angle, so that a turn to the left reads as -45 and not 315.
  float Yaw() const { return DeltaAngle(0, player->playerCtrl->skin->node.LocalEuler().y); }
};

TEST_F(Footballer, ReachesEachTargetAtItsNoteHoweverEarlyOrLateTheLastWasPlayed) {
  // Positions are read at the end of a frame, so short frames keep the overshoot within the
  // tolerance below.
  frameTime = 0.005f;
  Start(GameControlType::Touch, widening);
  for (int i = 1; i < 6; i += 2) {
    // The taps come late, early and late again by 0.1. After each, the speed must be worked out
    // anew from the time that is left, or he would miss the start of the next road.
    PlayUntil(Road(i).Time() + (i == 3 ? -0.1f : 0.1f));
    Tap();
    PlayUntil(Road(i + 1).Time());
    EXPECT_NEAR(player->Position().z, Road(i + 1).start.z, 0.04f);
    Tap();
  }
  EXPECT_EQ(player->garbageTf->LocalPosition(), player->Position());

  const Vec3 speed = player->moveCtrl->Speed;
  // The second argument takes away the whole gap before road 7, which leaves no time to divide the
  // distance by.
  GameCoreManager::OnNextRoadChanged((*roads)[7], -Road(7).DeltaTimeWithPrev());
  EXPECT_EQ(player->moveCtrl->Speed, speed) << "With no time left he keeps his speed";
}

TEST_F(Footballer, FollowsTheFingerFromWhereItsDragBeganAndStopsWhenItLifts) {
  Start(GameControlType::Drag, {30, 31});
  // Ends any drag, so that the next point touched only marks where a new one begins.
  Release();
  DragTo(1);
  Step();
  EXPECT_EQ(X(), 0) << "A drag without a press does not make him jump";

  DragTo(5);
  Step();
  // The drag went from 1 to 5, so 4 units remain. One frame at 60 a second covers 4 * 1.5 * 15 /
  // 60 = 1.5 of them.
  EXPECT_NEAR(X(), 4 * 1.5f * 15 / 60, 1e-3);
  Step();
  // Now 2.5 units remain, and the 15 has grown by his distance from the centre, 1.5, to 16.5.
  EXPECT_NEAR(X(), 1.5f + 2.5f * 1.5f * 16.5f / 60, 1e-3) << "Faster away from the centre";

  Release();
  const float stoppedAt = X();
  Step(10);
  EXPECT_EQ(X(), stoppedAt);

  // A new drag begins at 0 and asks for 20 units to the left, but the edge of the field holds him
  // at -5.
  DragTo(0);
  DragTo(-20);
  Step(60);
  EXPECT_NEAR(X(), -5, 1e-3);
}

TEST_F(Footballer, TurnsTowardsTheFingerBeyondADeadZone) {
  Start(GameControlType::Drag, Evenly(4, 0.5f));
  // Without sideways speed he stays on his line, and only the heading to the finger changes.
  player->dragCtrl->dragSpeed = 0;
  Release();
  DragTo(0);
  // 2.4 degrees lie inside the dead zone. Beyond it the turn is far larger than the heading, 30
  // for 3, and stops at 45 to either side.
  for (const auto& [heading, yaw] : {std::pair{2.4f, 0.f}, {3, 30}, {-20, -45}}) {
    // The coming step carries him forward before the angle is judged, so that distance is taken
    // off first.
    const float ahead = Road(1).start.z - player->Position().z - roads->speed.z * frameTime;
    DragTo(ahead * std::tan(Radians(heading)));
    Step();
    EXPECT_NEAR(Yaw(), yaw, 0.1f);
  }
  GameStateManager::WaitGameOver();
  const float lostAt = player->Position().z;
  RunFor(0.3f);
  EXPECT_NEAR(Yaw(), 0, 1e-3);
  EXPECT_EQ(player->Position().z, lostAt);
}

TEST_F(Footballer, TakesTheDragSpeedFromTheSliderAndNeedsACamera) {
  host.keepLog = true;
  expectedExceptions = 1;
  auto& slider = Make<ui::UISlider>([](ui::UISlider& made) {
    made.slider = made.node.Add<Slider>();
    made.scaleValue = 4;
  });
  // The slider is set while the controller is being made, so its first frame can already take the
  // speed from it. No touch camera exists here, which accounts for the one expected exception.
  auto& follower = Make<DragmentController>([&](auto& made) { made.dragSliderUI = slider; });
  Step();
  EXPECT_EQ(follower.dragSpeed, slider.ScaleValue());
  slider.SetValue(0.75f);
  // 0.75 of the slider times its scale of 4.
  EXPECT_EQ(follower.dragSpeed, 3);
  EXPECT_EQ(Logged("Cannot find TouchCamera in Scene."), 1);
}

TEST_F(Footballer, PassesOverLongGapsWithAlternateFeet) {
  using enum AnimState;
  Start(GameControlType::Drag, widening);
  const Animator& animator = *footballerAnim->node.Get<Animator>();
  std::vector<AnimState> shown;
  for (int i = 3; i <= 7; ++i) {
    // After three passes from alternate feet the left would be next, but standing to the right of
    // the centre makes the last pass a right one.
    StandAt(i == 7 ? 0.3f : 0);
    ASSERT_TRUE(RunUntil([&] { return run->NextRoadIndex() > i; }));
    shown.push_back(footballerAnim->AnimState());
  }
  EXPECT_THAT(shown, ElementsAre(AnimState::Run, PassRight, PassLeft, PassRight, PassRight));
  Step(5);
  EXPECT_NEAR(animator.GetFloat("PassNormalizedTime"), 0.6f, 1e-3);

  // The pause sets the animator's speed to 0, so playing on has to bring back the 2 that was set
  // before, not a default of 1.
  footballerAnim->SetAnimSpeed(2);
  GameStateManager::Pause();
  EXPECT_EQ(animator.speed, 0);
  GameStateManager::Play();
  Step();
  EXPECT_EQ(animator.speed, 2);
  EXPECT_EQ(animator.StateName(), "Run");
  AwaitState(GameState::WaitComplete);
  EXPECT_EQ(animator.StateName(), "Shoot");
}

using Ball = RunTest;

TEST_F(Ball, IsPassedHigherOverLongerGapsAndLiesWaitingAtTheTarget) {
  Start(GameControlType::Drag, widening);
  // Each doubling of the gap lifts the pass by one: 0.25 seconds stay on the ground, 0.5 reach 1,
  // 1 reaches 2 and 2 reach 3.
  for (const auto& [index, height] : {std::pair{3, 0}, {4, 1}, {5, 2}, {6, 3}}) {
    const RoadData& road = Road(index);
    PlayUntil(road.preData->atTime + 0.03f);
    float highest = 0;
    // The flight takes the first 65 percent of the gap. For a gap of 2 seconds the ball must lie
    // at the target 0.64 seconds before the note, with 0.06 allowed for the frames.
    while (run->Elapsed() < road.Time() - road.DeltaTimeWithPrev() * 0.35f + 0.06f) {
      Step();
      highest = std::max(highest, ball->Position().y);
    }
    EXPECT_NEAR(highest, height, 0.02f);
    EXPECT_EQ(ball->skin->node.LocalPosition(), road.start);
  }
}

TEST_F(Ball, IsDribbledAfterTheLastNoteAndShotAtTheGoal) {
  ListenToSounds();
  BuildField(GameControlType::Drag);
  Prepare(Evenly(3, 0.5f));
  // Noted before the tap that sets the run going, to compare with the spot after the reset at the
  // end.
  const Vec3 kickOff = ball->skin->node.LocalPosition();
  Tap();
  std::vector<float> screenShots;
  ball->onScreenShot.Add(*ball, [&](float delay) { screenShots.push_back(delay); });
  PlayUntil(4.9f);
  const Node& moving = ball->skin->node;
  EXPECT_VEC_NEAR(moving.LocalPosition(), player->Position() + Vec3(0.15f, 0, 0), 0.01f);

  AwaitState(GameState::WaitComplete);
  const Vec3 from = moving.LocalPosition();
  // The ball rests at first: the kick falls between 0.4 and 0.6 seconds after completion, and the
  // net is heard by 1.4.
  RunFor(0.4f);
  EXPECT_EQ(moving.LocalPosition(), from);
  EXPECT_EQ(Heard("sfx_ball_moltrabend_goal_1"), 0);
  RunFor(0.2f);
  EXPECT_EQ(Heard("sfx_ball_moltrabend_goal_1"), 1) << "The kick, as the shot leaves";
  EXPECT_EQ(Heard("sfx_ball_goal"), 0);
  RunFor(0.8f);
  EXPECT_EQ(Heard("sfx_ball_goal"), 1) << "The net, as the shot lands";
  EXPECT_FLOAT_EQ(moving.LocalPosition().z, from.z + 8);
  // The shot goes to the left, the middle or the right, so the test accepts all three.
  EXPECT_THAT(moving.LocalPosition().x, AnyOf(-1, 0, 1));
  EXPECT_THAT(screenShots, ElementsAre(1));
  EXPECT_THAT(std::string(surroundings->goalKeeperAnim->StateName()),
              AnyOf("CatchLeft", "CatchRight"));

  GameStateManager::Idle();
  RunFor(1);
  EXPECT_EQ(moving.LocalPosition(), kickOff) << "back on its kick-off spot";
}

TEST_F(Ball, TakesTheModelOfTheChosenBall) {
  BuildField(GameControlType::Drag);
  const auto item = std::make_shared<data::BallData>();
  const auto modelAfterChoosing = [&](const data::BallPtr& chosen) {
    data::BallDatas::OnChanged(chosen, {});
    Step();
    return ball->ModelTransform();
  };
  EXPECT_EQ(modelAfterChoosing(nullptr)->name, "Old ball");
  // Neither no ball nor a ball without a model may take away the model that is shown.
  EXPECT_EQ(modelAfterChoosing(item)->name, "Old ball");
  item->gameObject = Template("Gold", [](Node&) {});
  const Ref<Node> gold = modelAfterChoosing(item);
  EXPECT_EQ(gold->name, "Gold");
  // Choosing the same ball again keeps the node that is there instead of making another, and the
  // single child below shows that the old model is gone.
  EXPECT_EQ(modelAfterChoosing(item), gold.Get());
  EXPECT_EQ(ball->skin->node.ChildCount(), 1);
}

class Defenders : public RunTest {
 protected:
  /// A quick run, then notes a second apart, each with a defender.
  static std::vector<float> GuardedNotes() {
    std::vector<float> times = Evenly(14, 1, 4.25f);
    times.insert(times.begin(), {3, 3.25f});
    return times;
  }
  // Valid only once that defender exists; tests wait for him or play far enough before they ask.
  EnemyController& At(int index) { return *defenders->GetEnemyByRoadIndex(index); }
  AnimState AnimAt(int index) { return At(index).skin->enemyAnim->AnimState(); }
};

TEST_F(Defenders, TakeTurnsAtTheTemplatesAndMoreOfThemRunInAsTheSongGoesOn) {
  Start(GameControlType::Drag, GuardedNotes());
  std::vector<int> runningIn;
  for (int index = 2; index < 16; ++index) {
    ASSERT_TRUE(RunUntil([&] { return defenders->GetEnemyByRoadIndex(index); }));
    EXPECT_EQ(At(index).node.name, index % 2 ? "Second" : "First");
    EXPECT_EQ(AnimAt(index) == AnimState::Run, At(index).IsRunAtInit());
    if (At(index).IsRunAtInit()) runningIn.push_back(Road(index).enemyData.index);
  }
  // Not number 0, who is there before the clock starts.
  EXPECT_THAT(runningIn, ElementsAre(3, 6, 8, 10, 12));
}

TEST_F(Defenders, RunInToTheirPlacesThenCurveAtTheTargetAndTireOfTheChase) {
  Start(GameControlType::Drag, GuardedNotes());
  const RoadData& road = Road(8);
  // The piece is null until the run comes near enough to create it, so that is tested before its
  // state.
  ASSERT_TRUE(RunUntil([&] { return Piece(8) && Piece(8)->State() >= ObjectState::WaitAction; }));
  // He runs in at 1.5 times his speed so as to be at his place when the note sounds; the distance
  // still to go follows from the time left.
  const float stillToRun = (road.Time() - run->Elapsed()) * road.enemyData.speed.z * 1.5f;
  EXPECT_NEAR(At(8).Position().z, road.enemyData.position.z + stillToRun, 0.3f);
  EXPECT_LT(At(8).Position().x, road.enemyData.position.x - 0.5f) << "He has drifted in";
  EXPECT_NEAR(DeltaAngle(0, At(8).node.LocalEuler().y), 0, 1) << "Straight at first";

  const Vec3 from = At(8).Position();
  PlayUntil(road.Time());
  EXPECT_LT(At(8).Position().x, from.x);
  EXPECT_LT(At(8).Position().z, from.z);
  // The chase lasts two seconds past the note: he still moves after 1.9 and has stopped by 2.1.
  PlayUntil(road.Time() + 1.9f);
  EXPECT_TRUE(At(8).IsMove());
  EXPECT_LT(glm::distance(At(8).Position(), road.end), 2);
  PlayUntil(road.Time() + 2.1f);
  EXPECT_FALSE(At(8).IsMove());
}

TEST_F(Defenders, AtAMissOneWinsTheBallAndTheOthersCelebrate) {
  Start(GameControlType::Drag, GuardedNotes());
  PlayUntil(3.5f);
  StandAt(-2);
  AwaitState(GameState::WaitGameOver);
  const Vec3 lost = ball->Position();
  // Taken before number 3 moves in to tackle, since the ball is later knocked five units along
  // this line, away from where he stood.
  const Vec3 away = Normalized(lost - At(3).Position());
  EXPECT_EQ(footballerAnim->AnimState(), AnimState::Hit);
  EXPECT_FALSE(At(2).IsMove());
  EXPECT_THAT(AnimAt(2), AnyOf(AnimState::Idle, AnimState::Idle0));

  RunFor(2.5f);
  EXPECT_EQ(AnimAt(3), AnimState::Tackle);
  EXPECT_EQ(AnimAt(2), AnimState::Victory);
  EXPECT_VEC_NEAR(At(3).node.LocalPosition(), lost, 1e-3);
  EXPECT_VEC_NEAR(ball->skin->node.LocalPosition(), lost + 5.f * away, 0.05f);
}

TEST_F(Defenders, AtACompletionAllOfThemLose) {
  Start(GameControlType::Drag, GuardedNotes());
  AwaitState(GameState::WaitComplete);
  // Without this, an empty list would pass the loop below unchecked.
  ASSERT_FALSE(defenders->allChildren.empty());
  for (const auto& child : defenders->allChildren) {
    EXPECT_EQ(dynamic_cast<EnemyController&>(*child).skin->enemyAnim->AnimState(), AnimState::Lose);
  }
}

TEST_F(Defenders, AfterAContinueRunInByTheNewClockAndLeaveTheOldLossBehind) {
  Start(GameControlType::Drag, GuardedNotes());
  PlayUntil(Road(6).Time() + 0.3f);
  StandAt(-2);
  AwaitState(GameState::WaitGameOver);
  RunFor(0.3f);
  Continue();
  RunFor(2);
  const EnemyInRoadData& runner = Road(8).enemyData;
  const float runTime = Road(8).Time() - run->Elapsed();
  // The run-in is measured on the clock as it stands after the continue; a start time kept from
  // before the loss would put him elsewhere.
  EXPECT_NEAR(At(8).Position().z, runner.position.z + runTime * runner.speed.z * 1.5f, 1e-3);
  EXPECT_EQ(At(7).node.LocalPosition(), Road(7).enemyData.position);
  // None of these may still be celebrating the loss that came before the continue.
  for (int index = 7; index <= 11; ++index) EXPECT_NE(AnimAt(index), AnimState::Victory);

  At(8).DoInit((*roads)[8], Road(8).Time());
  EXPECT_FALSE(At(8).IsRunAtInit()) << "With no time left there is no run-in";
}

using Surroundings = RunTest;

TEST_F(Surroundings, LayGrassAheadAndShowEachGoalAtItsEnd) {
  Start(GameControlType::Drag, Evenly(20, 0.5f));
  const auto tiles = [&] {
    return Vec2(surroundings->grassTfs[0]->Position().z, surroundings->grassTfs[1]->Position().z);
  };
  const auto runTo = [&](float z) {
    ASSERT_TRUE(RunUntil([&] { return player->Position().z > z; }));
  };
  runTo(9.8f);
  EXPECT_TRUE(surroundings->goalHomeObject->IsActive());
  runTo(15.8f);
  EXPECT_FALSE(surroundings->goalHomeObject->IsActive());
  EXPECT_EQ(tiles(), Vec2(4, 20));
  runTo(16);
  // The two tiles lie 16 apart. Once he has passed 16, the one behind jumps by both lengths, from
  // 4 to 36, and so lies ahead of the other.
  EXPECT_EQ(tiles(), Vec2(36, 20));

  ASSERT_TRUE(RunUntil([&] { return surroundings->goalAwayObject->IsActive(); }));
  // The away goal appears when the next road is seven before the last, road 21, and stands five
  // units beyond the start of that one.
  EXPECT_EQ(run->NextRoadIndex(), 21 - 7);
  EXPECT_FLOAT_EQ(surroundings->goalAwayObject->Position().z, Road(21).start.z + 5);

  // Idling brings back the home goal and the first tiles at once, without a frame in between.
  GameStateManager::Idle();
  EXPECT_TRUE(surroundings->goalHomeObject->IsActive());
  EXPECT_EQ(tiles(), Vec2(4, 20));
}

}  // namespace
}  // namespace nutmeg::gameplay

/*
 * Runs tweens and an animator through time and compares the values reached with ones worked out by
 * hand. Tween callbacks append to a trace, so a missing word shows a callback that did not come.
 * The animator tests move a child node by clips, fades and a parameter.
 */
#include "engine/anim/animator.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/text_tweens.h"
#include "support/engine_test.h"

namespace nutmeg {
namespace {

struct Dial : Object {
  float value = 0;
  std::string text;
};

class TweenTest : public test::EngineTest {
 protected:
  Tween TurnTo(float value, float duration) { return Animate(dial, dial.value, value, duration); }
  Action Note(std::string word) {
    return [this, word] { trace += word; };
  }

  Dial dial;
  std::string trace;
  Node& node = Scene::Root().AddChild("moved");
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
  TurnTo(10, 1).After(0.5f).With(Ease::InCubic).OnStart(Note("start ")).OnComplete(Note("end"));
  Step(29);
  dial.value = 2;
  EXPECT_EQ(trace, "");
  Step(31);
  // The start was read after the delay of 30 frames, when the value was already 2; halfway, 2 + 8
  // * 0.5 cubed is 3.
  EXPECT_NEAR(dial.value, 3, 1e-4);
  Step(30);
  EXPECT_EQ(dial.value, 10);
  EXPECT_EQ(trace, "start end");
}

TEST_F(TweenTest, LoopKinds) {
  // Expected values a quarter into the second loop and at the end. From 4 the loop starts again at
  // 0, turns back or goes on to 8, giving 1, 3 or 5.
  const std::tuple<LoopKind, float, float> cases[] = {
      {LoopKind::Restart, 1, 4}, {LoopKind::Yoyo, 3, 0}, {LoopKind::Incremental, 5, 8}};
  for (const auto& [kind, intoSecondLoop, atEnd] : cases) {
    dial.value = 0;
    TurnTo(4, 1).With(Ease::Linear).Loops(2, kind);
    RunFor(1.25f);
    EXPECT_NEAR(dial.value, intoSecondLoop, 1e-3);
    RunFor(1);
    EXPECT_EQ(dial.value, atEnd);
  }
}

TEST_F(TweenTest, OnlyUnscaledOnesMoveWhileTimeStandsStill) {
  Time::SetScale(0);
  DelayedCall(dial, 0.1f, Note("scaled"));
  DelayedCall(dial, 0.1f, Note("unscaled")).Unscaled();
  RunFor(1);
  EXPECT_EQ(trace, "unscaled");
}

TEST_F(TweenTest, KillingAndCompletingByTargetAndById) {
  TurnTo(1, 1).OnComplete(Note("killed "));
  DelayedCall(dial, 1, Note("call ")).Id("timer");
  // Ends the tween of the value without its callback, but not the delayed call, which the id then
  // finds.
  KillTweens(dial);
  CompleteTweens("timer");

  const Tween endless = TurnTo(2, 1).Loops(Tween::forever);
  // Completed while still waiting, so the start callback comes first. The tween begun in the
  // completion is not swept up with it: the value stays 5.
  TurnTo(5, 1).After(9).OnStart(Note("start ")).OnComplete([&] {
    KillTweens("unknown");
    TurnTo(7, 1).OnComplete(Note("next"));
  });
  KillAndCompleteTweens(dial);
  EXPECT_EQ(dial.value, 5);
  EXPECT_FALSE(endless.IsRunning());
  RunFor(2);
  EXPECT_EQ(trace, "call start next");
}

TEST_F(TweenTest, EndsWithItsTargetItsOwnerOrAnException) {
  auto doomed = std::make_unique<Dial>();
  // The step destroys its own target, and with it the owner of the node's tween below; neither
  // completes.
  Animate(*doomed, doomed->value, 1, 1).OnStep([&] { doomed.reset(); }).OnComplete(Note("target"));
  MoveLocal(node, Vec3(1), 1).OwnedBy(*doomed).OnComplete(Note("owner"));
  TweenValue(dial, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
  DelayedCall(dial, 1, Note("fine"));
  RunFor(2);
  EXPECT_EQ(trace, "fine");
  expectedExceptions = 1;
}

TEST_F(TweenTest, RotationsGoTheShortWayUnlessToldOtherwise) {
  // From 10 to 350 the short way is 20 degrees back through 0, the full way 340 degrees on through
  // 180.
  for (const auto& [turn, halfway] : {std::pair{Turn::Shortest, 0.f}, {Turn::Full, 180.f}}) {
    node.SetLocalEuler({0, 0, 10});
    RotateLocal(node, {0, 0, 350}, 1, turn).With(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(DeltaAngle(node.LocalEuler().z, halfway), 0, 0.01);
    KillTweens(node);
  }
}

TEST_F(TweenTest, AxesMoveApartAndAShakeComesBack) {
  MoveLocal(node, Axis::X, 3, 0.5f);
  MoveAnchored(node, Axis::Y, 4, 1);
  RunFor(1);
  Shake(node, 1, 2);
  Step(6);
  EXPECT_NEAR(glm::length(node.LocalPosition() - Vec3(3, 4, 0)), 2, 1e-3);
  RunFor(1);
  EXPECT_EQ(node.LocalPosition(), Vec3(3, 4, 0));
}

TEST_F(TweenTest, TypesWholeLetters) {
  TypeText(dial, dial.text, "гол!", 1).With(Ease::Linear);
  RunFor(0.5f);
  // Half of four letters, though the Cyrillic ones take two bytes each; cutting by bytes could
  // split one.
  EXPECT_EQ(dial.text, "го");
  KillTweens(dial);
  TypeText(dial, dial.text, "goal", 1, ScrambleMode::Numerals).With(Ease::Linear);
  RunFor(0.5f);
  EXPECT_EQ(dial.text.find_last_not_of("0123456789"), 1u);
  RunFor(0.5f);
  EXPECT_EQ(dial.text, "goal");
}

class AnimatorTest : public test::EngineTest {
 protected:
  static AnimationClip Slide(Vec3 from, Vec3 to) {
    return {.tracks = {{"leg", AnimationClip::Property::Position, {{0, from}, {1, to}}}}};
  }

  Animator& animator = Make<Animator>([](Animator& made) {
    // A rest position other than zero shows that clips add to it: (1, 0, 0) gives (1, 0, 5).
    made.node.AddChild("leg").SetLocalPosition({0, 0, 5});
    made.states = std::make_shared<std::vector<AnimatorState>>(std::vector<AnimatorState>{
        {.name = "Idle", .crossFade = 0.5f},
        {.name = "Kick", .clip = Slide(Vec3(0), {2, 0, 0}), .crossFade = 0, .next = "Idle"},
        {.name = "Pass",
         .clip = Slide(Vec3(0), {0, 2, 0}),
         .crossFade = 0,
         .phaseParameter = "t"}});
  });
  Node& leg = animator.node.Child(0);
};

TEST_F(AnimatorTest, PlaysATriggeredClipAndFadesIntoTheNext) {
  animator.SetTrigger("Kick");
  animator.SetTrigger("Unknown");
  RunFor(0.5f);
  animator.speed = 0;
  RunFor(1);
  EXPECT_VEC_NEAR(leg.LocalPosition(), Vec3(1, 0, 5), 1e-3);
  animator.speed = 1;
  ASSERT_TRUE(RunUntil([&] { return animator.StateName() == "Idle"; }, 0.6f));
  // With the frame of the change this makes 15, half of the fade of 0.5 s, so half of (2, 0, 0) is
  // left.
  Step(14);
  EXPECT_VEC_NEAR(leg.LocalPosition(), Vec3(1, 0, 5), 1e-3);
  RunFor(0.3f);
  EXPECT_EQ(leg.LocalPosition(), Vec3(0, 0, 5));
}

TEST_F(AnimatorTest, AParameterDrivesThePhaseAndDisablingRests) {
  animator.SetTrigger("Pass");
  animator.SetFloat("t", 0.5f);
  RunFor(2);
  EXPECT_VEC_NEAR(leg.LocalPosition(), Vec3(0, 1, 5), 1e-5);
  animator.SetEnabled(false);
  EXPECT_EQ(leg.LocalPosition(), Vec3(0, 0, 5));
}

}  // namespace
}  // namespace nutmeg

/*
 * Runs coroutines on a component frame by frame and checks when they resume, what ends them and
 * how an ending reaches the routine that awaits them. The actor's routines append to one trace, so
 * the order of its words is the order of resumption, and a missing word shows a routine that was
 * cut off.
 */
#include "support/engine_test.h"

namespace nutmeg {
namespace {

class Actor : public Component {
 public:
  std::string trace;

  Routine After(Wait wait, std::string word) {
    co_await wait;
    trace += word;
  }

  Routine Around(Routine inner) {
    trace += "(";
    co_await inner;
    trace += ")";
  }

  Routine Do(Action action) {
    co_await NextFrame();
    action();
    trace += "did ";
    co_await NextFrame();
    trace += "more";
  }

  Routine AtOnce() {
    trace += "now";
    co_return;
  }

  Routine Follow(RoutineHandle other) {
    co_await other;
    trace += "followed";
  }
};

class RoutineTest : public test::EngineTest {
 protected:
  Actor& actor = Make<Actor>();
};

TEST_F(RoutineTest, WaitsEndOnTheirOwnClocks) {
  Time::SetScale(0.5f);
  actor.StartRoutine(actor.After(Seconds(0.5), "scaled"));
  actor.StartRoutine(actor.After(UnscaledSeconds(0.5), "unscaled "));
  // Thirty frames make half a second, so at half speed the scaled wait takes sixty; both are
  // looked at one frame early and on time.
  for (const auto& [frames, trace] :
       {std::pair{29, ""}, {1, "unscaled "}, {29, "unscaled "}, {1, "unscaled scaled"}}) {
    Step(frames);
    EXPECT_EQ(actor.trace, trace);
  }
}

TEST_F(RoutineTest, AnAwaitedRoutineCostsNoExtraFrame) {
  EXPECT_FALSE(actor.StartRoutine(actor.Around(actor.AtOnce())).IsRunning());
  const auto nested = actor.StartRoutine(actor.Around(actor.Around(actor.After(NextFrame(), "x"))));
  actor.StartRoutine(actor.Follow(nested));
  EXPECT_EQ(actor.trace, "(now)((");
  Step();
  EXPECT_EQ(actor.trace, "(now)((x))followed");
}

TEST_F(RoutineTest, ARoutineMayEndItselfInAnyWay) {
  RoutineHandle handle;
  const Action endings[] = {[&] { handle.Stop(); }, [&] { actor.StopAllRoutines(); },
                            [&] { actor.node.SetActive(false); }};
  for (const Action& ending : endings) {
    actor.trace.clear();
    handle = actor.StartRoutine(actor.Around(actor.Do(ending)));
    Step();
    // Activating the node again would let a routine that had only been suspended go on and write
    // "more".
    actor.node.SetActive(true);
    Step(2);
    // The action returns into the running body, so "did " still comes; the end takes hold at the
    // next await.
    EXPECT_EQ(actor.trace, "(did ");
    EXPECT_FALSE(handle.IsRunning());
  }
  handle = actor.StartRoutine(actor.Do([&] { actor.node.Destroy(); }));
  Step(3);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OnlyAnInactiveNodeRefusesRoutines) {
  actor.SetEnabled(false);
  actor.StartRoutine(actor.After(NextFrame(), "ran"));
  Step();
  actor.node.SetActive(false);
  actor.StartRoutine(actor.AtOnce());
  EXPECT_EQ(actor.trace, "ran");
  EXPECT_EQ(Logged("inactive node"), 1);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndItsCallerOnly) {
  actor.StartRoutine(actor.Around(actor.Do([] { throw std::runtime_error("broken"); })));
  actor.StartRoutine(actor.After(NextFrame(), "other"));
  Step(3);
  // No closing bracket, as the exception also ends the awaiting routine.
  EXPECT_EQ(actor.trace, "(other");
  expectedExceptions = 1;
}

}  // namespace
}  // namespace nutmeg

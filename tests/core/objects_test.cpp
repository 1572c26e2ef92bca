/*
 * Checks objects that carry a state, the list that updates and recycles them, and the state
 * machine that runs timed actions on a target node. The object tests spawn cones from a pool into
 * a ManagerList, drive them through the list or by SetState, and read back states, diary and pool
 * counts. The list collects finished children first and gives them back in DoLateUpdate, so the
 * order of its update calls matters. The machine tests enter named states by hand or by timeout
 * and watch the events and movement that their actions produce.
 */
#include "core/machines/go_actions.h"
#include "core/machines/go_state_manager.h"
#include "core/objects/manager_list.h"
#include "core/objects/object_reactions.h"
#include "core_test.h"
#include "engine/scene/object_pool.h"

namespace nutmeg::core {
namespace {

using enum ObjectState;

class Cone : public ObjectBase {
 public:
  std::optional<int> RoadIndex() const override { return index; }
  void DoDeactive() override { ++deactivations; }

  // Empty means that RoadIndex has no answer. The list must then pass the cone over when it
  // searches by index.
  std::optional<int> index;
  int deactivations = 0;
  std::vector<ObjectState> handled;

 private:
  // Records what the hook receives, which can differ from what the listeners of OnStateChanged
  // were given.
  void Handle_StateChanged(ObjectState state) override { handled.push_back(state); }
};

class ObjectTest : public CoreTest {
 protected:
  // Sets `index` and `isActive` again on each spawn, as a pooled cone may be a used one. New cones
  // join at the end of `allChildren`, so the order of spawning is the order in which the list
  // searches.
  Cone& Spawn(std::optional<int> index) {
    Cone& cone = *ObjectPool::Spawn(cones, list.node).Get<Cone>();
    cone.index = index;
    cone.isActive = true;
    list.allChildren.emplace_back(cone);
    return cone;
  }

  const Template cones{"Cone", [](Node& node) { node.Add<Cone>(); }};
  ManagerList& list = Make<ManagerList>();
};

TEST_F(ObjectTest, TheHookGetsTheStateThatTheListenersLeft) {
  Cone& cone = Spawn(0);
  cone.OnStateChanged.Add(*app, [&](ObjectState state) {
    diary.emplace_back(NameOf(state));
    // Changes the state from inside its own notification. The inner SetState runs to its end
    // first, and when the outer one goes on to call the hook, the state is already End.
    if (state == MissAction) cone.SetState(End);
  });
  cone.SetState(Start);
  cone.SetState(Start);
  cone.SetState(MissAction);
  cone.node.SetActive(false);
  EXPECT_EQ(cone.State(), None);
  EXPECT_EQ(Heard(), (Lines{"Start", "MissAction", "End"}));
  // Setting Start twice counts once. End appears twice: from the inner change, and from the outer
  // one, which hands over the current state and not MissAction. Hiding the node resets the state
  // to None without telling listeners or hook.
  EXPECT_EQ(cone.handled, (std::vector{Start, End, End}));
}

TEST_F(ObjectTest, StatesOnlyGoForwardExceptTheNormalActions) {
  Cone& cone = Spawn(3);
  // The steps build on each other. PreAction comes too late after WaitAction, and
  // DoActionPerfectLeft too late after MissAction, but the two normal actions are accepted even
  // then, and one may replace the other.
  for (const auto& [given, expected] : {std::pair{WaitAction, WaitAction},
                                        {PreAction, WaitAction},
                                        {MissAction, MissAction},
                                        {DoActionPerfectLeft, MissAction},
                                        {DoActionNormalRight, DoActionNormalRight},
                                        {DoActionNormalLeft, DoActionNormalLeft}}) {
    list.UpdateStateChild(3, given);
    EXPECT_EQ(cone.State(), expected) << NameOf(given);
  }
}

TEST_F(ObjectTest, OnlyTheFirstChildThatFitsIsTouched) {
  // The declarators are evaluated from left to right, which fixes the search order that this test
  // depends on.
  Cone &unbound = Spawn({}), &later = Spawn(4), &idle = Spawn(3), &first = Spawn(3),
       &second = Spawn(3);
  idle.isActive = false;
  list.UpdateStateChild(3, Start);
  EXPECT_EQ(first.State(), Start);
  for (const Cone* cone : {&unbound, &later, &idle, &second}) EXPECT_EQ(cone->State(), None);
  // `first` is already in Start and can't advance, so the same call now reaches `second`.
  list.UpdateStateChild(3, Start);
  EXPECT_EQ(second.State(), Start);

  list.DestroyChild(3);
  EXPECT_FALSE(first.isActive);
  EXPECT_TRUE(unbound.isActive && later.isActive && second.isActive);
  // No child has index 9. The first active one with a lower index is taken, which is `later` with
  // 4, since `unbound` has no index and `second` stands behind it.
  list.DestroyChild(9);
  EXPECT_FALSE(later.isActive);
}

TEST_F(ObjectTest, AnInactiveChildGoesBackInTheLateUpdate) {
  Cone &running = Spawn(0), &done = Spawn(1);
  // Leaves the list with a child that was destroyed from outside. It must be dropped without an
  // error and must not turn up in the pool.
  Spawn(2).node.Destroy();
  Step();
  Watch(list.OnUpdated, "list");
  Watch(running.OnUpdated, "running");
  Watch(done.OnUpdated, "done");
  done.isActive = false;
  list.DoUpdate(1, frameTime);
  EXPECT_EQ(Heard(), (Lines{"list", "running"}));
  // The update skips the inactive cone but doesn't return it yet. That happens in DoLateUpdate.
  EXPECT_EQ(ObjectPool::CountWaiting(cones), 0);
  list.DoLateUpdate();
  EXPECT_THAT(list.allChildren, testing::ElementsAre(&running));
  EXPECT_EQ(ObjectPool::CountWaiting(cones), 1);
}

TEST_F(ObjectTest, AChildQueuedTwiceGoesBackOnceAndANewOneStays) {
  Cone& old = Spawn(0);
  // These calls together queue the old cone more than once, yet it may be deactivated and returned
  // just once.
  list.DoIdleGame();
  list.DoInit();
  list.DoUpdate(0, frameTime);
  // Spawned between the update and the late update. Just the queued cone may go, so the list can't
  // simply be emptied there.
  Cone& fresh = Spawn(0);
  list.DoLateUpdate();
  EXPECT_EQ(old.deactivations, 1);
  EXPECT_THAT(list.allChildren, testing::ElementsAre(&fresh));

  list.DoRebornGame(nullptr);
  list.DoLateUpdate();
  EXPECT_TRUE(list.allChildren.empty());
  EXPECT_EQ(ObjectPool::CountWaiting(cones), 2);
}

TEST_F(ObjectTest, CompanionsFollowTheObjectOnTheirNode) {
  Cone& cone = Spawn(0);
  auto& main = cone.node.Add<ObjectStateHandleManager>();
  Watch(main.OnStartEvent, "start");
  Watch(main.OnPreActionEvent, "pre");
  Watch(main.OnWaitActionEvent, "wait");
  Watch(main.OnDoActionEvent, "do");
  Watch(main.OnMissActionEvent, "miss");
  Watch(main.OnEndEvent, "end");
  auto& chosen = cone.node.Add<ObjectStateHandler>();
  // This handler reports the one state it was given, while the manager above has an event for each
  // stage.
  chosen.state = HitEnemy;
  Watch(chosen.OnStateChangedEvent, "enemy");
  // Walks through the states in order. "do" is expected once, although ObjectState has several
  // DoAction values.
  for (const auto& entry : EnumEntries(None)) cone.SetState(entry.value);
  EXPECT_EQ(Heard(), (Lines{"start", "pre", "wait", "do", "miss", "enemy", "end"}));

  Watch(cone.OnUpdated, "update");
  cone.node.Add<ObjectBaseTest>().selfUpdate = true;
  // A node with the same companions but no Cone: they must run without an object to follow. The
  // two lines below come from the cone, one for each frame.
  Build([](Node& alone) {
    alone.Add<ObjectStateHandleManager>();
    alone.Add<ObjectStateHandler>();
    alone.Add<ObjectBaseTest>().selfUpdate = true;
  });
  Step(2);
  EXPECT_EQ(Heard(), (Lines{"update", "update"}));
}

class MachineTest : public CoreTest {
 protected:
  template <class T>
  T& MakeAction(float totalTime) {
    T& action = Make<T>();
    action.target = target;
    action.totalTime = totalTime;
    return action;
  }
  GOStateManager& MakeMachine(std::vector<GOStateData> states) {
    // The states are filled in through Make's callback, as they have to be there when the machine
    // sets itself up: the duplicate names in BadNamesAreReported are expected in the log as soon
    // as Make returns.
    return Make<GOStateManager>([&](GOStateManager& machine) { machine.StateDatas = states; });
  }
  /// A machine that is in the state of `action`, and has another named "rest".
  GOStateManager& Begin(GOAction& action) {
    auto& machine = MakeMachine({{.name = "act", .Actions = {action}}, {.name = "rest"}});
    machine.SetCurrentState("act");
    return machine;
  }

  Node& target = Scene::Root().AddChild("Target");
};

TEST_F(MachineTest, ATransitionLeavesEntersAndUpdatesInOneFrame) {
  // 1/16 of a second is exact in binary, so eight steps add up to precisely the 0.5 seconds of
  // state "a", with no rounding to blur the moment of change.
  frameTime = 0.0625f;
  auto &first = MakeAction<GOActionNothing>(9), &second = MakeAction<GOActionNothing>(9);
  auto& machine = MakeMachine({{"a", {first}, "b", 0.5f}, {"b", {second}, "a", -1}});
  machine.OnStateChanged.Add(*app, [this](std::string_view current, std::string_view last) {
    diary.push_back(std::string(last) + ">" + std::string(current));
  });
  Watch(first.onExitStateEvents, "exit");
  Watch(second.onEnterStateEvents, "enter");
  Watch(second.onProcessStateEvents, "start");

  machine.SetCurrentState("a");
  Step(8);
  // Entering the current state again must do nothing: no events, and no new start for its clock,
  // or the single step after the pause wouldn't be enough to leave.
  machine.SetCurrentState("a");
  machine.isPause = true;
  Step(8);
  EXPECT_EQ(Heard(), Lines{">a"});
  machine.isPause = false;
  Step();
  EXPECT_EQ(Heard(), (Lines{"exit", "enter", "a>b", "start"}));
  RunFor(3);
  // A negative time means that the state never ends by itself, although "a" is named as the next
  // one.
  EXPECT_EQ(machine.CurrentState(), "b");
}

TEST_F(MachineTest, BadNamesAreReported) {
  auto& action = MakeAction<GOActionNothing>(1);
  Watch(action.onExitStateEvents, "exit");
  auto& machine = MakeMachine({{"a", {action}, "nowhere", 0}});
  machine.SetCurrentState("a");
  Step(3);
  // One message after three frames: the machine drops to no state at all, so it doesn't try again
  // each frame. The exit event isn't raised on this path.
  EXPECT_EQ(Logged("Cannot found state 'nowhere'!"), 1);
  EXPECT_EQ(machine.CurrentState(), "");
  EXPECT_EQ(Heard(), Lines{});

  expectedExceptions = 1;
  MakeMachine({{.name = "twin"}, {.name = "twin"}});
  EXPECT_EQ(Logged("State 'twin' is duplicate!"), 1);
}

TEST_F(MachineTest, AnActionStartsOnceAVisitAtAnyFrameRate) {
  auto& action = MakeAction<GOActionNothing>(0);
  action.delayTime = 0.45f;
  Watch(action.onProcessStateEvents, "start");
  auto& machine = Begin(action);
  for (float framesASecond : {10.f, 24.f, 60.f, 240.f}) {
    frameTime = 1 / framesASecond;
    RunFor(0.4f);
    EXPECT_EQ(Heard(), Lines{}) << framesASecond;
    // Covers many frames after the delay of 0.45 seconds, in which the start event may not repeat.
    RunFor(1);
    EXPECT_EQ(Heard(), Lines{"start"}) << framesASecond;
    // Leaving and coming back arms the action again, and its delay starts anew for the next frame
    // rate.
    machine.SetCurrentState("rest");
    machine.SetCurrentState("act");
  }
}

TEST_F(MachineTest, AMovementFollowsTheTargetsAxesAndSnapsToItsEnd) {
  auto& move = MakeAction<GOActionMovement>(2);
  move.end = {0, 0, 2};
  move.sync = true;
  target.SetLocalPosition({5, 5, 5});
  target.SetLocalEuler({0, 90, 0});
  auto& machine = Begin(move);
  RunFor(3);
  // With `sync` the end is measured along the target's own axes: turned by 90 degrees about y, its
  // z axis points along x, so (0, 0, 2) becomes (2, 0, 0). The earlier position of (5, 5, 5) has
  // no influence.
  EXPECT_VEC_NEAR(target.LocalPosition(), Vec3(2, 0, 0), 0.05f);

  machine.SetCurrentState("rest");
  // Leaves the state from within the start event, while the move has barely begun. The target must
  // still land on `end` exactly, this time without turning it to the target's axes.
  move.onProcessStateEvents.Add(*app, [&] { machine.SetCurrentState("rest"); });
  machine.SetCurrentState("act");
  Step();
  EXPECT_EQ(target.LocalPosition(), move.end);
}

TEST_F(MachineTest, ALoopingRotationKeepsItsPace) {
  auto& turn = MakeAction<GOActionRotation>(1);
  turn.end = {0, 0, 90};
  turn.loop = true;
  Watch(turn.onProcessStateEvents, "start");
  target.SetLocalEuler({0, 0, 10});
  Begin(turn);
  RunFor(2.5f);
  // 90 degrees a second for 2.5 seconds add 225 to the initial 10. A loop that lost its remainder
  // at each restart would fall behind.
  EXPECT_NEAR(target.LocalEuler().z, 235, 0.1f);
  EXPECT_EQ(Heard(), Lines{"start"});
}

TEST_F(MachineTest, AJumpNeverPassesItsLanding) {
  auto& jump = MakeAction<GOActionJump>(1);
  auto& machine = Begin(jump);
  EXPECT_EQ(Logged("Please init first!"), 1);
  machine.SetCurrentState("rest");

  jump.height = {0, 4, 0};
  jump.Init(1);
  jump.SetData(1.5f);
  // SetData(1.5) puts the landing where the arc is at 1.5 seconds. The heights checked here fit y
  // = 4t - 4t^2, which gives 6 - 9 = -3.
  EXPECT_VEC_NEAR(jump.end, Vec3(0, -3, 0), 1e-4f);
  jump.end = {3, -0.5f, 0};
  machine.SetCurrentState("act");
  RunFor(0.5f);
  EXPECT_VEC_NEAR(target.LocalPosition(), Vec3(3, 1, 0), 0.01f);
  RunFor(0.9f);
  // At 1.4 seconds the arc itself would be at 5.6 - 7.84 = -2.24, but the target stops at the
  // landing height of -0.5.
  EXPECT_EQ(target.LocalPosition(), jump.end);
  // Still the one message from before Init, as Logged counts from the beginning.
  EXPECT_EQ(Logged("Please init first!"), 1);
}

}  // namespace
}  // namespace nutmeg::core

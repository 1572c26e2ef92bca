/*
 * Checks the order of a frame's steps, the component hooks, time, input, jobs, relaunches, node
 * geometry, pooling and events. Probes write their hooks into one shared list, and a test acts,
 * steps a frame and compares what the list gained. Taking the list also empties it, so each
 * comparison starts where the last one ended. The event test at the end uses no engine fixture and
 * builds its objects directly.
 */
#include <gmock/gmock.h>

#include "engine/app/dispatcher.h"
#include "engine/app/input.h"
#include "engine/app/job.h"
#include "engine/base/random.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/node_tweens.h"
#include "support/engine_test.h"

namespace nutmeg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ClassWide<std::vector<std::string>> calls;

std::vector<std::string> TakeCalls() { return std::exchange(*calls, {}); }

/// Writes down every call that it gets, and lets a test step in at any of them.
class Probe : public Component {
 public:
  std::function<void(std::string_view)> onCall;

  void Note(std::string_view call) {
    calls.push_back(node.name + "." + std::string(call));
    Notify(onCall, call);
  }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }
  void OnMessage(std::string_view message, std::string_view text) override {
    Note(std::string(message).append(text));
  }
};

// Holds a Ref, since the routine outlives the call and the probe may be gone when it resumes.
Routine NoteEachPhase(Ref<Probe> probe) {
  co_await NextFrame();
  probe->Note("routine");
  co_await EndOfFrame();
  probe->Note("end");
}

class SceneTest : public test::EngineTest {
 protected:
  // Spends the first frame and clears the shared list, so later frames bring only update and late
  // from this probe.
  Probe& Started(std::string name) {
    Probe& probe = Make<Probe>({}, std::move(name));
    Step();
    calls.clear();
    return probe;
  }
};

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
  auto& probe = Make<Probe>({}, "a");
  probe.StartRoutine(NoteEachPhase(probe));
  DelayedCall(probe, 0, [&] { probe.Note("tween"); });
  Dispatcher::Post(probe, [&] { probe.Note("posted"); });
  // The node stays until the frame ends: all its steps still run, and disable and destroy come
  // last.
  probe.node.Destroy();
  const Ref<Probe> ref = probe;
  Step();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("a.create", "a.enable", "a.posted", "a.first", "a.update", "a.routine",
                          "a.tween", "a.late", "a.end", "a.disable", "a.destroy"));
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Note("gone"), std::logic_error);
}

TEST_F(SceneTest, CallsFollowSceneOrderAndSkipInactiveNodes) {
  Node& top = Build([](Node& node) {
    for (const char* name : {"a", "b", "c"}) node.AddChild(name).Add<Probe>();
    // Switched off before the template is whole, so b gets no create until it first becomes
    // active.
    node.Child(1).SetActive(false);
    EXPECT_THAT(*calls, IsEmpty()) << "no hook comes before the template is whole";
  });
  EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "a.enable", "c.create", "c.enable"));

  // A phase goes through the whole tree before the next begins, so moving c to the front turns
  // each pair round.
  top.Child(2).SetSiblingIndex(0);
  Step();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("c.first", "a.first", "c.update", "a.update", "c.late", "a.late"));

  top.SetActive(false);
  // With its parent off, b's own flag has no effect yet; its create waits for the parent.
  top.Find("b")->SetActive(true);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("c.disable", "a.disable"));
  top.SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("c.enable", "a.enable", "b.create", "b.enable"));
}

TEST_F(SceneTest, AHookMayThrowOrChangeTheTreeAndTheFrameGoesOn) {
  auto& a = Started("a");
  auto& b = Started("b");
  Started("c");
  a.onCall = [&](std::string_view call) {
    if (call != "update") return;
    b.node.SetActive(false);
    a.node.Destroy();
    // The new child gets create and enable at once but no update in this frame, and goes with its
    // parent at the end.
    a.node.AddChild("child").Add<Probe>();
    throw std::runtime_error("broken hook");
  };
  Step();
  // b is off before its turn, so it has neither update nor late, while the throw costs a nothing
  // but the rest of that hook.
  EXPECT_THAT(TakeCalls(), ElementsAre("a.update", "b.disable", "child.create", "child.enable",
                                       "c.update", "a.late", "c.late", "a.disable", "child.disable",
                                       "a.destroy", "child.destroy"));
  EXPECT_EQ(Logged("broken hook"), 1);
  expectedExceptions = 1;
}

TEST_F(SceneTest, MessagesReachAnActiveNodeByName) {
  auto& probe = Started("Picker");
  EXPECT_TRUE(Scene::Send("Picker", "Done:", "song.mp3"));
  EXPECT_THAT(TakeCalls(), ElementsAre("Picker.Done:song.mp3"));
  probe.node.SetActive(false);
  EXPECT_FALSE(Scene::Send("Picker", "Done:", ""));
}

TEST_F(SceneTest, ACoverOrTheBackgroundStopsTheGameAndItsTime) {
  Started("game");
  const double before = Time::Now();
  app->Cover(Template("ad", [](Node& node) { node.Add<Probe>(); }));
  Step();
  // The game is paused already, so the background adds no second pause; it only keeps the cover
  // from running its step.
  app->SetBackground(true);
  Step();
  app->SetBackground(false);
  EXPECT_EQ(Time::Now(), before);
  app->Uncover();
  app->Quit();
  Step();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("ad.create", "ad.enable", "game.pause", "ad.first", "ad.update",
                          "ad.late", "ad.disable", "game.resume", "game.quit"));
}

TEST_F(SceneTest, TimeIsScaledAndAStallIsCut) {
  Time::SetScale(0.25f);
  host.Step(0.04f);
  EXPECT_FLOAT_EQ(Time::Delta(), 0.01f);
  host.Step(5);
  EXPECT_FLOAT_EQ(Time::UnscaledDelta(), Time::maxFrameTime);
}

TEST_F(SceneTest, KeysLastOneFrameAndDebugKeysNeedTheirSwitch) {
  Input::Post(Key::Back);
  Input::Post(Key::P);
  Step();
  EXPECT_TRUE(Input::KeyDown(Key::Back));
  EXPECT_FALSE(Input::KeyDown(Key::P));
  Step();
  EXPECT_FALSE(Input::KeyDown(Key::Back));
}

TEST_F(SceneTest, AJobReportsToTheMainThreadAndEndsWithItsHolder) {
  int result = 0;
  const Job brief(RealWork::Kind::Awaited, [&, inbox = Dispatcher::Open()](const auto&) {
    inbox.Post([&] { result = 7; });
  });
  Step();
  EXPECT_TRUE(brief.IsDone());
  EXPECT_EQ(result, 7);

  bool sawCancel = false;
  {
    const Job endless(RealWork::Kind::Paced, [&](const std::atomic<bool>& cancelled) {
      while (!cancelled) continue;
      sawCancel = true;
    });
    Step();
    // Step would not return if it waited for this job, which ends only when cancelled.
    EXPECT_FALSE(endless.IsDone());
  }
  // A plain bool, so this read relies on the destructor having waited for the work to end.
  EXPECT_TRUE(sawCancel);
}

TEST_F(SceneTest, LaunchesShareNothingAndOneSeedRepeats) {
  static ClassWide<int> count{5};
  static ClassWide<Event<>> event;
  const auto shakeAndCount = [&] {
    // The count goes from 5 to 6. A listener left from the launch before would make it 7, and so
    // would the post to the old inbox.
    event.Add(*app, [] { ++count; });
    event();
    Node& node = Scene::Root().AddChild("shaken");
    Shake(node, 1, 2);
    Step(20);
    // Set last, so that a scale that survived the relaunch would show in the next run's time.
    Time::SetScale(3);
    return std::tuple(*count, node.LocalPosition().x, Random::Value(), Time::Now());
  };
  const auto first = shakeAndCount();
  const Dispatcher::Inbox oldInbox = Dispatcher::Open();
  Relaunch();
  oldInbox.Post([] { ++count; });
  EXPECT_EQ(shakeAndCount(), first);
  host.seed = 2;
  Relaunch();
  EXPECT_NE(shakeAndCount(), first);
}

TEST_F(SceneTest, PosesComposeThroughParents) {
  Node& parent = Scene::Root().AddChild("parent");
  Node& child = parent.AddChild("child");
  child.SetLocalPosition({0, 0, 1});
  EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
  parent.SetLocalPosition({1, 0, 0});
  parent.SetLocalEuler({0, 90, 0});
  parent.SetLocalScale(Vec3(2));
  // The child's (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and moves by (1, 0, 0).
  EXPECT_VEC_NEAR(child.Position(), Vec3(3, 0, 0), 1e-5);

  child.SetPosition({5, 6, 7});
  child.SetEuler({20, 300, 40});
  child.SetParent(Scene::Root(), true);
  EXPECT_VEC_NEAR(child.LocalPosition(), Vec3(5, 6, 7), 1e-4);
  EXPECT_VEC_NEAR(child.LocalEuler(), Vec3(20, 300, 40), 1e-3);

  child.LookAt({5, 0, 13});
  EXPECT_VEC_NEAR(child.Euler(), Vec3(45, 0, 0), 1e-3);
  EXPECT_THROW(parent.SetParent(parent.AddChild("below")), std::invalid_argument);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
  Node& panel = Scene::Root().AddChild("panel");
  Node& corner = panel.AddChild("corner");
  Node& inset = panel.AddChild("inset");
  corner.SetAnchors(Vec2(1), Vec2(1));
  corner.SetAnchoredPosition({-10, -20});
  inset.SetPivot({0, 1});
  inset.Stretch({1, 2, 3, 4});
  for (const Vec2& size : {Vec2(100, 200), Vec2(400, 40)}) {
    panel.SetSize(size);
    EXPECT_EQ(corner.Position(), Vec3(size / 2.f - Vec2(10, 20), 0));
    EXPECT_EQ(inset.Size(), size - Vec2(4, 6));
    // The pivot is the upper left corner: 1 in from -50 and 4 down from 100 give (-49, 96) for the
    // first size.
    EXPECT_EQ(inset.Position(), Vec3(1 - size.x / 2, size.y / 2 - 4, 0));
  }
  corner.SetLocalPosition(Vec3(0));
  // The panel is now 400 by 40, so its middle lies (-200, -20) from the corner anchor.
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-200, -20));
}

TEST_F(SceneTest, ThePoolHandsEachCopyOutOnce) {
  const Template piece("piece", [](Node& node) { node.Add<Probe>(); });
  ObjectPool::Create(piece, 1);
  Node& first = ObjectPool::Spawn(piece, Scene::Root(), {1, 2, 3});
  EXPECT_EQ(first.Position(), Vec3(1, 2, 3));
  ObjectPool::Recycle(first);
  // Were the second recycling counted, both spawns below would hand out the same node.
  ObjectPool::Recycle(first);
  EXPECT_THAT(TakeCalls(), ElementsAre("piece.create", "piece.enable", "piece.disable"));
  EXPECT_EQ(&ObjectPool::Spawn(piece, Scene::Root()), &first);
  EXPECT_NE(&ObjectPool::Spawn(piece, Scene::Root()), &first);

  const Ref<Node> stranger = Scene::Root().AddChild("stranger");
  ObjectPool::Recycle(*stranger);
  Step();
  EXPECT_FALSE(stranger);
}

TEST(EventTest, ListenersMayChangeTheEventWhileItIsRaised) {
  Object owner;
  auto shortLived = std::make_unique<Object>();
  auto event = std::make_unique<Event<int>>();
  std::string heard;
  ListenerId first{};
  first = event->Add(owner, [&](int value) {
    event->Remove(first);
    event->Add(owner, [&] {
      // The event dies while it calls this listener, and the next line still uses the listener's
      // captures.
      event.reset();
      heard += "late ";
    });
    shortLived.reset();
    heard += std::to_string(value) + " ";
  });
  event->Add(*shortLived, [&] { heard += "dead "; });
  event->Add(owner, [&] { heard += "kept "; });
  (*event)(1);
  (*event)(2);
  // The first raise skips the listener whose owner died and the one added during it; the second
  // calls the added one last.
  EXPECT_EQ(heard, "1 kept kept late ");
}

}  // namespace
}  // namespace nutmeg

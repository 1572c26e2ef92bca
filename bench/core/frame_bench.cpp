/*
 * Builds a scene under one root node and times its frames: 100 targets driven by a manager, 20
 * state machines and a frame rate display. In every frame the manager moves one target on through
 * its states and queues a hit, which travels through DelayAction and FeedbackManager to a counter
 * in CoreFrame. At the end that count has to cover the iterations, or the benchmark reports an
 * error, so a broken chain cannot pass for a fast frame.
 */
#include "core/debug/fps_display.h"
#include "core/feedback/feedback_listeners.h"
#include "core/machines/go_actions.h"
#include "core/machines/go_state_manager.h"
#include "core/objects/manager_list.h"
#include "core/state/delay_action.h"
#include "core/state/game_state_manager.h"
#include "engine/app/time.h"
#include "engine/scene/scene.h"
#include "support/bench.h"

namespace nutmeg::bench {
namespace {

using namespace core;

constexpr int objectCount = 100;
constexpr int machineCount = 20;

class Target : public ObjectBase {
 public:
  explicit Target(int index) : index(index) { isActive = true; }
  std::optional<int> RoadIndex() const override { return index; }

 private:
  int index;
};

/// Drives its children as a run does, with a hit in every frame.
class Run : public ManagerList {
  void OnUpdate() override {
    DoUpdate(static_cast<float>(Time::Now()), Time::Delta());
    // Takes the targets in turn, so frame 250 serves target 50. The index is valid only while
    // allChildren holds objectCount entries, which CoreFrame adds before it measures any frame.
    const int index = static_cast<int>(Time::FrameCount() % objectCount);
    allChildren[index]->SetState(ObjectState::Start);
    UpdateStateChild(index, ObjectState::DoAction);
    DelayAction::Run(0, [] { FeedbackManager::Send(FeedbackState::ActionHit); });
  }
  void OnLateUpdate() override { DoLateUpdate(); }
};

template <class T>
T& AddAction(Node& node) {
  T& action = node.Add<T>();
  action.target = node;
  action.totalTime = 0.5f;
  return action;
}

/// Runs and turns, then jumps, for ever.
void AddMachine(Node& node) {
  auto& jump = AddAction<GOActionJump>(node);
  jump.height = {0, 1, 0};
  jump.Init();
  // Each state names the other as its successor, so the machine never runs out of work.
  node.Add<GOStateManager>().StateDatas = {
      {"run", {AddAction<GOActionMovement>(node), AddAction<GOActionRotation>(node)}, "jump", 0.5f},
      {"jump", {jump}, "run", 0.5f}};
}

void AddFrameRate(Node& node) {
  node.Add<FPSCounter>();
  auto& display = node.Add<FPSDisplay>();
  // Both labels are one TextMesh, so they share a single text.
  display.averageFPSLabel = display.currentFPSLabel = node.Add<TextMesh>();
  display.coloring = {{Color::white, 30}};
}

/// Every per-frame path of the core framework at once.
void CoreFrame(benchmark::State& state) {
  EmptyGame game;
  Node& root = Scene::Root().AddChild("Core");
  root.Add<GameStateManager>();
  root.Add<DelayAction>();
  AddFrameRate(root);
  std::int64_t hits = 0;
  root.Add<FeedbackListenerManager>().OnActionHit.Add(root, [&] { ++hits; });

  auto& run = root.Add<Run>();
  for (int i = 0; i < objectCount; ++i)
    run.allChildren.emplace_back(root.AddChild("Target").Add<Target>(i));
  const Template machine("Machine", AddMachine);
  for (int i = 0; i < machineCount; ++i)
    machine.Instantiate(root).Get<GOStateManager>()->SetCurrentState("run");

  GameStateManager::Play();
  MeasureFrames(state, game.host, 0.1);
  if (hits < state.iterations()) state.SkipWithError("The hits did not reach their listener.");
}
BENCHMARK(CoreFrame);

}  // namespace
}  // namespace nutmeg::bench

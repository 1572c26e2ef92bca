/*
 * Times frames of a scene in which every group moves: each Drifter shifts its node along z, while
 * tweens scale the parents and turn one child of each.
 */
#include "engine/app/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "support/bench.h"

namespace nutmeg::bench {
namespace {

class Drifter : public Component {
 public:
  static Routine WaitForEver() {
    while (true) co_await Seconds(0.25);
  }

 private:
  void OnUpdate() override {
    node.SetLocalPosition(node.LocalPosition() + Vec3(0, 0, Time::Delta()));
  }
};

/// 2,000 moving nodes, 200 tweens and 100 waiting routines.
void BusyFrame(benchmark::State& state) {
  EmptyGame game;
  for (int group = 0; group < 100; ++group) {
    Node& parent = Scene::Root().AddChild("Group");
    parent.Add<Drifter>().StartRoutine(Drifter::WaitForEver());
    // Starts at 1 because the parent drifts too, which makes 20 a group. Child(0) below needs
    // these members to exist.
    for (int i = 1; i < 20; ++i) parent.AddChild("Member").Add<Drifter>();
    Scale(parent, 2, 1).Loops(Tween::forever, LoopKind::Yoyo);
    RotateLocal(parent.Child(0), {0, 90, 0}, 1).Loops(Tween::forever);
  }
  MeasureFrames(state, game.host, 0.2);
}
BENCHMARK(BusyFrame);

}  // namespace
}  // namespace nutmeg::bench

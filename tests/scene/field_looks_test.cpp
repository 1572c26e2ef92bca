// The figures on the pitch: each has a pose for everything that its driver fires.

#include <gmock/gmock.h>

#include "gameplay/skins/anim_state.h"
#include "scene/field/field_looks.h"
#include "support/engine_test.h"

namespace nutmeg::scene::field {
namespace {

using gameplay::AnimState;
using enum AnimState;
constexpr AnimState Running = AnimState::Run;

class FigureTest : public test::EngineTest {
 protected:
  /// Every joint's pose below the animator.
  static std::vector<Vec3> Pose(const Node& node) {
    std::vector<Vec3> pose{node.LocalPosition(), node.LocalEuler()};
    for (int i = 0; i < node.ChildCount(); ++i) {
      const auto below = Pose(node.Child(i));
      pose.insert(pose.end(), below.begin(), below.end());
    }
    return pose;
  }

  /// Each state is there, moves only joints that the figure has, and shows.
  void ExpectPoses(Animator& animator, std::initializer_list<AnimState> fired) {
    for (const AnimState state : fired) {
      SCOPED_TRACE(std::string(gameplay::ToString(state)));
      const auto& states = *animator.states;
      const auto found = std::ranges::find(states, gameplay::ToString(state), &AnimatorState::name);
      ASSERT_NE(found, states.end());
      for (const auto& track : found->clip.tracks) {
        EXPECT_TRUE(track.nodeName.empty() || animator.node.Find(track.nodeName)) << track.nodeName;
      }
      animator.SetTrigger("Rest");
      animator.SetFloat("PassNormalizedTime", 0.5f);
      RunFor(0.5f);
      const auto before = Pose(animator.node);
      animator.SetTrigger(gameplay::ToString(state));
      RunFor(0.3f);
      EXPECT_NE(Pose(animator.node), before);
    }
  }

  /// A figure on an animator, with a still pose to start each state from.
  Animator& Figure(const std::function<void(Animator&)>& dress) {
    auto& animator = Make<Animator>([&](Animator& made) {
      dress(made);
      auto states = *made.states;
      states.push_back({.name = "Rest", .clip = {.loops = true}});
      made.states = std::make_shared<const std::vector<AnimatorState>>(std::move(states));
    });
    return animator;
  }
};

TEST_F(FigureTest, TheFootballerHasAPoseForEverythingThatHeIsToldToDo) {
  Animator& footballer = Figure([](Animator& animator) {
    animator.states = FootballerStates();
    DefaultFootballer().Instantiate(animator.node);
  });
  ExpectPoses(footballer, {Idle, Running, PassLeft, PassRight, Shoot, Hit, Stumble});
}

TEST_F(FigureTest, DefendersAndTheKeeperHaveTheirs) {
  for (int look = 0; look < defenderLooks; ++look) {
    ExpectPoses(Figure([look](Animator& animator) { DressDefender(animator, look); }),
                {Idle, Idle0, Running, Stumble, Lose, Victory, Tackle});
  }
  ExpectPoses(Figure(DressKeeper), {Idle, CatchLeft, CatchRight});
}

}  // namespace
}  // namespace nutmeg::scene::field

// The figures' clips. A pose turns a few joints, or moves the hips, by phase: x turns forwards and
// back, z out to the side.

#include <utility>
#include <vector>

#include "scene/field/field_looks.h"
#include "scene/field/figure.h"

namespace nutmeg::scene::field {
namespace {

using namespace figure;
using Property = AnimationClip::Property;
using Keys = std::vector<AnimationClip::Key>;

// BuildFigure names its joints from the same constants in figure.h, which is how a track finds its
// joint. A key is a phase from 0 to 1 and the angles there, in degrees.
AnimationClip::Track Turn(std::string node, Keys keys) {
  return {std::move(node), Property::Euler, std::move(keys)};
}
// The clips write zero for standing still, although BuildFigure places the hips at hipHeight, so
// these are offsets from the rest pose: -0.04 is a small dip, not a height.
AnimationClip::Track Shift(std::string node, Keys keys) {
  return {std::move(node), Property::Position, std::move(keys)};
}
/// Forwards (less than 0) or back, by phase.
AnimationClip::Track Swing(std::string node, std::initializer_list<std::pair<float, float>> keys) {
  Keys turned;
  // The sign depends on how the part lies from its joint. An arm or a leg hangs down, so less than
  // 0 brings it forwards; the torso and the head stand up, so there more than 0 leans forwards: 70
  // pitches the torso down in Stumble, -25 throws it back in Hit.
  for (const auto& [phase, degrees] : keys) turned.push_back({phase, {degrees, 0, 0}});
  return Turn(std::move(node), std::move(turned));
}

// `next` names the state to go on to, which has to be in the same list. Pass and Shoot give one;
// the others leave it empty. Fields not set here keep their defaults unless the caller changes
// them afterwards.
AnimatorState State(std::string name, float seconds, bool loops,
                    std::vector<AnimationClip::Track> tracks, std::string next = {}) {
  AnimatorState state;
  state.name = std::move(name);
  state.clip.length = seconds;
  state.clip.loops = loops;
  state.clip.tracks = std::move(tracks);
  state.next = std::move(next);
  return state;
}

AnimatorState Idle(std::string name = "Idle") {
  // The first and last keys of each moving track are equal, so the loop closes without a jump;
  // keep that when changing a looping clip. A track with one key, like the forearms', holds its
  // pose.
  return State(std::move(name), 2, true,
               {Swing(torso, {{0, 2}, {0.5f, -2}, {1, 2}}),
                Turn(arm[left], {{0, {0, 0, -8}}, {0.5f, {0, 0, -5}}, {1, {0, 0, -8}}}),
                Turn(arm[right], {{0, {0, 0, 8}}, {0.5f, {0, 0, 5}}, {1, {0, 0, 8}}}),
                Swing(forearm[left], {{0, -15}}), Swing(forearm[right], {{0, -15}}),
                Turn(head, {{0, {0, -8, 0}}, {0.5f, {0, 8, 0}}, {1, {0, -8, 0}}})});
}

/// On his toes, ready to move.
AnimatorState Bounce(std::string name) {
  return State(std::move(name), 0.8f, true,
               {Shift(hips, {{0, Vec3(0)}, {0.5f, {0, -0.04f, 0}}, {1, Vec3(0)}}),
                Swing(leg[left], {{0, -8}, {0.5f, -18}, {1, -8}}),
                Swing(leg[right], {{0, -8}, {0.5f, -18}, {1, -8}}),
                Swing(shin[left], {{0, 12}, {0.5f, 30}, {1, 12}}),
                Swing(shin[right], {{0, 12}, {0.5f, 30}, {1, 12}}),
                Swing(torso, {{0, 8}, {0.5f, 14}, {1, 8}}), Turn(arm[left], {{0, {-10, 0, -20}}}),
                Turn(arm[right], {{0, {-10, 0, 20}}}), Swing(forearm[left], {{0, -50}}),
                Swing(forearm[right], {{0, -50}})});
}

// One cycle is two steps, so the hips rise twice while each leg swings once. The right side plays
// the left's motion half a cycle later: the left shin has 85 at 0.6, the right at 0.1. The right
// shin's 60 at both ends stands for the left's value at 0.5, about 20 + 65 * 2/3 = 63. Each arm
// swings against the leg on its own side.
AnimatorState Run() {
  constexpr float stride = 42;
  return State(
      "Run", 0.5f, true,
      {Shift(hips, {{0, Vec3(0)},
                    {0.25f, {0, 0.05f, 0}},
                    {0.5f, Vec3(0)},
                    {0.75f, {0, 0.05f, 0}},
                    {1, Vec3(0)}}),
       Swing(torso, {{0, 12}}),
       Swing(leg[left], {{0, -stride}, {0.5f, stride * 0.8f}, {1, -stride}}),
       Swing(leg[right], {{0, stride * 0.8f}, {0.5f, -stride}, {1, stride * 0.8f}}),
       Swing(shin[left], {{0, 15}, {0.3f, 20}, {0.6f, 85}, {0.85f, 40}, {1, 15}}),
       Swing(shin[right], {{0, 60}, {0.1f, 85}, {0.35f, 40}, {0.5f, 15}, {0.8f, 20}, {1, 60}}),
       Swing(arm[left], {{0, stride * 0.9f}, {0.5f, -stride}, {1, stride * 0.9f}}),
       Swing(arm[right], {{0, -stride}, {0.5f, stride * 0.9f}, {1, -stride}}),
       Swing(forearm[left], {{0, -75}}), Swing(forearm[right], {{0, -75}})});
}

/// With the foot of `side`, to the other side; driven by the pass's own phase.
AnimatorState Pass(std::string name, int side) {
  const int other = 1 - side;
  // x grows to the figure's right, so the left foot plays towards plus and the right towards
  // minus. The sign mirrors one set of angles: at 0.45 the kicking leg has {-50, 25, 20} for the
  // left foot, {-50, -25, -20} for the right.
  const float toward = side == left ? 1 : -1;
  AnimatorState state = State(
      std::move(name), 0.5f, false,
      {Turn(leg[side],
            {{0, Vec3(35, 0, 0)}, {0.45f, {-50, toward * 25, toward * 20}}, {1, Vec3(-10, 0, 0)}}),
       Swing(shin[side], {{0, 80}, {0.45f, 5}, {1, 25}}), Swing(leg[other], {{0, -12}}),
       Swing(shin[other], {{0, 20}}),
       Turn(torso, {{0, {12, 0, 0}}, {0.45f, {8, toward * 18, 0}}, {1, {12, 0, 0}}}),
       Turn(arm[left], {{0, {0, 0, -45}}}), Turn(arm[right], {{0, {0, 0, 45}}}),
       Swing(forearm[left], {{0, -30}}), Swing(forearm[right], {{0, -30}})},
      "Run");
  // Of all the states here only the passes take their phase from a parameter, so the kick at 0.45
  // falls where that value says, whatever the length given above.
  state.phaseParameter = "PassNormalizedTime";
  state.crossFade = 0.06f;
  return state;
}

AnimatorState Shoot() {
  // The right leg draws back to 70 at 0.35 and is through to -85 at 0.55, so the kick takes 0.2 of
  // the 0.8 seconds, or 0.16.
  return State("Shoot", 0.8f, false,
               {Swing(leg[right], {{0, 0}, {0.35f, 70}, {0.55f, -85}, {0.8f, -50}, {1, -20}}),
                Swing(shin[right], {{0, 20}, {0.35f, 100}, {0.55f, 0}, {1, 20}}),
                Swing(leg[left], {{0, -10}, {0.5f, -5}, {1, 0}}), Swing(shin[left], {{0, 25}}),
                Swing(torso, {{0, 10}, {0.35f, -12}, {0.6f, 22}, {1, 10}}),
                Turn(arm[left], {{0, {0, 0, -20}}, {0.45f, {-40, 0, -70}}, {1, {0, 0, -20}}}),
                Turn(arm[right], {{0, {0, 0, 20}}, {0.45f, {30, 0, 50}}, {1, {0, 0, 20}}})},
               "Victory");
}

/// Arms up and jumping, again and again.
AnimatorState Victory() {
  return State("Victory", 0.7f, true,
               {Shift(hips, {{0, Vec3(0)}, {0.4f, {0, 0.16f, 0}}, {0.7f, Vec3(0)}, {1, Vec3(0)}}),
                Swing(leg[left], {{0, -25}, {0.4f, 0}, {1, -25}}),
                Swing(leg[right], {{0, -25}, {0.4f, 0}, {1, -25}}),
                Swing(shin[left], {{0, 50}, {0.4f, 5}, {1, 50}}),
                Swing(shin[right], {{0, 50}, {0.4f, 5}, {1, 50}}),
                Turn(arm[left], {{0, {-160, 0, -15}}, {0.4f, {-175, 0, -30}}, {1, {-160, 0, -15}}}),
                Turn(arm[right], {{0, {-160, 0, 15}}, {0.4f, {-175, 0, 30}}, {1, {-160, 0, 15}}}),
                Swing(forearm[left], {{0, -20}}), Swing(forearm[right], {{0, -20}}),
                Swing(head, {{0, -15}})});
}

/// A miss: he rears back, arms flung up.
AnimatorState Hit() {
  return State("Hit", 0.6f, false,
               {Shift(hips, {{0, Vec3(0)}, {1, {0, -0.08f, -0.1f}}}),
                Swing(torso, {{0, 10}, {0.4f, -25}, {1, -18}}), Swing(head, {{0, 0}, {1, -25}}),
                Turn(arm[left], {{0, Vec3(0)}, {0.4f, {-120, 0, -60}}, {1, {-100, 0, -50}}}),
                Turn(arm[right], {{0, Vec3(0)}, {0.4f, {-120, 0, 60}}, {1, {-100, 0, 50}}}),
                Swing(leg[left], {{0, 0}, {1, -30}}), Swing(shin[left], {{0, 10}, {1, 30}}),
                Swing(leg[right], {{0, 0}, {1, 15}}), Swing(shin[right], {{0, 10}, {1, 60}})});
}

/// Tripped: he pitches forward onto the grass.
AnimatorState Stumble(std::string name = "Stumble") {
  // The hips sink by 0.45 from hipHeight's 0.61, to about 0.16, so that he lies rather than bows.
  // The lists offer this one clip as both Stumble and Fall.
  return State(std::move(name), 0.8f, false,
               {Shift(hips, {{0, Vec3(0)}, {0.5f, {0, -0.2f, 0.3f}}, {1, {0, -0.45f, 0.55f}}}),
                Swing(torso, {{0, 10}, {0.5f, 45}, {1, 70}}),
                Swing(leg[left], {{0, -20}, {0.5f, -50}, {1, 20}}),
                Swing(leg[right], {{0, 20}, {0.5f, 50}, {1, 40}}),
                Swing(shin[left], {{0, 20}, {1, 30}}), Swing(shin[right], {{0, 40}, {1, 60}}),
                Turn(arm[left], {{0, Vec3(0)}, {0.5f, {-70, 0, -20}}, {1, {-90, 0, -30}}}),
                Turn(arm[right], {{0, Vec3(0)}, {0.5f, {-70, 0, 20}}, {1, {-90, 0, 30}}}),
                Swing(head, {{0, 0}, {1, -30}})});
}

/// Beaten: hands on his head.
AnimatorState Lose() {
  return State(
      "Lose", 0.8f, false,
      {Swing(head, {{0, 0}, {1, 25}}), Swing(torso, {{0, 0}, {1, 14}}),
       Turn(arm[left], {{0, Vec3(0)}, {1, {-150, 0, -50}}}),
       Turn(arm[right], {{0, Vec3(0)}, {1, {-150, 0, 50}}}),
       Swing(forearm[left], {{0, 0}, {1, -110}}), Swing(forearm[right], {{0, 0}, {1, -110}})});
}

/// A slide along the grass, one leg ahead for the ball.
AnimatorState Tackle() {
  return State("Tackle", 0.6f, false,
               {Shift("", {{0, Vec3(0)}, {1, {0, 0, 0.9f}}}),
                Shift(hips, {{0, Vec3(0)}, {0.4f, {0, -0.42f, 0}}, {1, {0, -0.45f, 0}}}),
                Swing(torso, {{0, 10}, {0.4f, -45}, {1, -50}}),
                Swing(leg[left], {{0, 0}, {0.4f, -85}, {1, -80}}), Swing(shin[left], {{0, 0}}),
                Swing(leg[right], {{0, 0}, {0.4f, -20}, {1, -15}}),
                Swing(shin[right], {{0, 20}, {0.4f, 100}, {1, 100}}),
                Turn(arm[left], {{0, Vec3(0)}, {0.4f, {0, 0, -75}}, {1, {0, 0, -70}}}),
                Turn(arm[right], {{0, Vec3(0)}, {0.4f, {-40, 0, 60}}, {1, {-40, 0, 60}}})});
}

/// The keeper flies to a side, arms stretched.
AnimatorState Dive(std::string name, float side) {
  // `side` is -1 for the left and 1 for the right, and signs both the shift and the roll. The roll
  // is negated because a negative turn about z tips an upright body towards plus x: a dive to the
  // right ends 0.35 across, rolled by -85. He is highest at 0.45, then comes down to 0.2.
  return State(
      std::move(name), 0.7f, false,
      {Shift("", {{0, Vec3(0)}, {0.45f, {side * 0.3f, 0.5f, 0}}, {1, {side * 0.35f, 0.2f, 0}}}),
       Turn("", {{0, Vec3(0)}, {0.45f, {0, 0, -side * 70}}, {1, {0, 0, -side * 85}}}),
       Turn(arm[left], {{0, Vec3(0)}, {0.4f, {-170, 0, -20}}}),
       Turn(arm[right], {{0, Vec3(0)}, {0.4f, {-170, 0, 20}}}),
       Swing(leg[left], {{0, 0}, {0.5f, -20}}), Swing(shin[left], {{0, 0}, {0.5f, 40}})});
}

// The list is const behind a shared pointer, so all the animators of a kind can use one copy and
// none can change it for the others.
AnimatorStates Share(std::vector<AnimatorState> states) {
  return std::make_shared<const std::vector<AnimatorState>>(std::move(states));
}

}  // namespace

// Built on the first call and handed out again after that. Run and Victory have to stay in the
// list, since the passes and the shot go on to them by name. A pass is named for where the ball
// goes: PassLeft is struck with the right foot.
AnimatorStates FootballerStates() {
  static const AnimatorStates states =
      Share({Idle(), Run(), Pass("PassLeft", right), Pass("PassRight", left), Shoot(), Victory(),
             Hit(), Stumble(), Stumble("Fall")});
  return states;
}

AnimatorStates figure::DefenderStates() {
  static const AnimatorStates states = Share(
      {Idle(), Bounce("Idle0"), Run(), Stumble(), Stumble("Fall"), Lose(), Victory(), Tackle()});
  return states;
}

// His Idle is the Bounce clip under that name, so he is on his toes where the other figures stand
// calmly.
AnimatorStates figure::KeeperStates() {
  static const AnimatorStates states =
      Share({Bounce("Idle"), Dive("CatchLeft", -1), Dive("CatchRight", 1), Victory()});
  return states;
}

}  // namespace nutmeg::scene::field

// The figures on the pitch and their poses. A figure is a tree of joints, each with a mesh of its
// own, so that the clips can turn them; x turns forwards and back, z out to the side.

#include <utility>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "scene/field/field_layout.h"
#include "scene/field/field_looks.h"

namespace nutmeg::scene::field {
namespace {

using Property = AnimationClip::Property;
using Keys = std::vector<AnimationClip::Key>;

// The joints, by the names that the clips use.
constexpr const char* hips = "Hips";
constexpr const char* torso = "Torso";
constexpr const char* head = "Head";
constexpr const char* arm[] = {"Arm L", "Arm R"};
constexpr const char* forearm[] = {"Forearm L", "Forearm R"};
constexpr const char* leg[] = {"Leg L", "Leg R"};
constexpr const char* shin[] = {"Shin L", "Shin R"};
constexpr int left = 0, right = 1;

// The body's measures. The top of the hair is at about `footballerHeight`.
constexpr float thigh = 0.27f, calf = 0.26f, footHeight = 0.06f;
constexpr float hipHeight = thigh + calf + footHeight + 0.02f;
constexpr float chest = 0.38f;
constexpr float upperArm = 0.2f, lowerArm = 0.19f;
constexpr float headRadius = 0.115f;

const Color eyes = Color::Hex(0x1B1F33);

void AddMesh(Node& node, const MeshBuilder& shape) {
  auto& renderer = node.Add<MeshRenderer>();
  renderer.mesh = shape.Build();
  renderer.sharedMaterial = std::make_shared<Material>();
  renderer.castsShadows = true;
}

Node& Joint(Node& parent, const char* name, Vec3 place) {
  Node& joint = parent.AddChild(name);
  joint.SetLocalPosition(place);
  return joint;
}

/// On the head whose middle is `crown` high; every cut but the crop covers the top of it.
void AddHair(MeshBuilder& shape, const Kit& kit) {
  constexpr float crown = 0.06f + headRadius;
  shape.Paint(kit.hair);
  switch (kit.haircut) {
    case Haircut::Short:
      shape.At({0, crown + 0.04f, -0.015f}, Vec3(0), {1.05f, 0.62f, 1.05f});
      shape.Sphere(headRadius, 10, 4);
      break;
    case Haircut::Crop:
      shape.At({0, crown + 0.03f, -0.01f}, Vec3(0), {1.02f, 0.5f, 1.02f});
      shape.Sphere(headRadius, 10, 4);
      break;
    case Haircut::Mohawk:
      shape.At({0, crown + 0.035f, -0.01f}, Vec3(0), {1.01f, 0.45f, 1.01f});
      shape.Sphere(headRadius, 10, 4);
      shape.At({0, crown + headRadius * 0.85f, -0.02f}, {-10, 0, 0});
      shape.Box({0.05f, 0.11f, 0.22f});
      break;
    case Haircut::Curls:
      shape.At({0, crown + 0.05f, -0.02f}, Vec3(0), {1.25f, 0.85f, 1.2f});
      shape.Sphere(headRadius, 8, 4);
      for (const float side : {-1.f, 1.f}) {
        shape.At({side * 0.09f, crown + 0.06f, -0.04f}).Sphere(0.06f, 6, 4);
      }
      break;
    case Haircut::Bun:
      shape.At({0, crown + 0.04f, -0.015f}, Vec3(0), {1.06f, 0.62f, 1.06f});
      shape.Sphere(headRadius, 10, 4);
      shape.At({0, crown + 0.08f, -headRadius - 0.01f}).Sphere(0.055f, 6, 4);
      break;
    case Haircut::Spikes:
      shape.At({0, crown + 0.03f, -0.015f}, Vec3(0), {1.04f, 0.55f, 1.04f});
      shape.Sphere(headRadius, 10, 4);
      for (int spike = 0; spike < 5; ++spike) {
        const float z = 0.06f - spike * 0.035f;
        const float x = (spike % 2 == 0 ? -1.f : 1.f) * 0.03f;
        shape.At({x, crown + headRadius * 0.8f, z}, {-25 + spike * 12.f, 0, x * 400});
        shape.Cone(0.035f, 0.1f, 4);
      }
      break;
  }
}

void AddHead(Node& torsoNode, const Kit& kit) {
  Node& joint = Joint(torsoNode, head, {0, chest + 0.02f, 0});
  MeshBuilder shape;
  shape.Paint(kit.skin).At({0, 0.03f, 0}).Cylinder(0.05f, 0.05f, 0.07f, 6);
  shape.At({0, 0.06f + headRadius, 0}).Sphere(headRadius, 10, 7);
  AddHair(shape, kit);
  // Eyes and brows big enough to read from the menu's camera.
  for (const float side : {-1.f, 1.f}) {
    shape.Paint(eyes).At({side * 0.045f, 0.065f + headRadius, headRadius - 0.012f});
    shape.Box({0.032f, 0.042f, 0.024f});
    shape.Paint(kit.hair).At({side * 0.047f, 0.1f + headRadius, headRadius - 0.018f},
                             {0, 0, side * -8});
    shape.Box({0.05f, 0.014f, 0.024f});
  }
  AddMesh(joint, shape);
}

void AddArm(Node& torsoNode, int side, const Kit& kit) {
  const float x = side == left ? -1 : 1;
  Node& shoulder = Joint(torsoNode, arm[side], {x * (chest / 2 + 0.04f), chest - 0.06f, 0});
  MeshBuilder sleeve;
  sleeve.Paint(kit.shirt).Rod(Vec3(0), {0, -upperArm, 0}, 0.055f);
  AddMesh(shoulder, sleeve);

  Node& elbow = Joint(shoulder, forearm[side], {0, -upperArm, 0});
  MeshBuilder skin;
  skin.Paint(kit.skin).Rod(Vec3(0), {0, -lowerArm, 0}, 0.042f);
  skin.At({0, -lowerArm - 0.03f, 0}).Sphere(0.048f, 6, 4);
  AddMesh(elbow, skin);
}

void AddLeg(Node& hipsNode, int side, const Kit& kit) {
  const float x = side == left ? -1 : 1;
  Node& hip = Joint(hipsNode, leg[side], {x * 0.09f, -0.04f, 0});
  MeshBuilder upper;
  upper.Paint(kit.skin).Rod({0, -0.05f, 0}, {0, -thigh, 0}, 0.062f);
  AddMesh(hip, upper);

  Node& knee = Joint(hip, shin[side], {0, -thigh, 0});
  MeshBuilder lower;
  lower.Paint(kit.socks).Rod(Vec3(0), {0, -calf, 0}, 0.055f);
  lower.Paint(kit.boots).At({0, -calf - footHeight / 2, 0.04f}).Box({0.1f, footHeight, 0.22f});
  AddMesh(knee, lower);
}

void BuildFigure(Node& root, const Kit& kit) {
  Node& pelvis = Joint(root, hips, {0, hipHeight, 0});
  MeshBuilder shorts;
  shorts.Paint(kit.shorts).At({0, -0.06f, 0}).TaperedBox({0.3f, 0.2f}, {0.32f, 0.2f}, 0.16f);
  AddMesh(pelvis, shorts);
  for (const int side : {left, right}) AddLeg(pelvis, side, kit);

  Node& body = Joint(pelvis, torso, {0, 0.08f, 0});
  MeshBuilder shirt;
  shirt.Paint(kit.shirt)
      .At({0, chest / 2, 0})
      .TaperedBox({0.3f, 0.19f}, {chest + 0.04f, 0.22f}, chest);
  // A collar in the shorts' colour, and a number on the back.
  shirt.Paint(kit.shorts).At({0, chest - 0.01f, 0}).Box({0.16f, 0.03f, 0.16f});
  shirt.At({0, chest * 0.55f, -0.115f}).Box({0.1f, 0.14f, 0.01f});
  AddMesh(body, shirt);
  AddHead(body, kit);
  for (const int side : {left, right}) AddArm(body, side, kit);
}

// Clips

AnimationClip::Track Turn(std::string node, Keys keys) {
  return {std::move(node), Property::Euler, std::move(keys)};
}
AnimationClip::Track Shift(std::string node, Keys keys) {
  return {std::move(node), Property::Position, std::move(keys)};
}
/// Forwards (less than 0) or back, by phase.
AnimationClip::Track Swing(std::string node, std::initializer_list<std::pair<float, float>> keys) {
  Keys turned;
  for (const auto& [phase, degrees] : keys) turned.push_back({phase, {degrees, 0, 0}});
  return Turn(std::move(node), std::move(turned));
}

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
  state.phaseParameter = "PassNormalizedTime";
  state.crossFade = 0.06f;
  return state;
}

AnimatorState Shoot() {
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
  return State(
      std::move(name), 0.7f, false,
      {Shift("", {{0, Vec3(0)}, {0.45f, {side * 0.3f, 0.5f, 0}}, {1, {side * 0.35f, 0.2f, 0}}}),
       Turn("", {{0, Vec3(0)}, {0.45f, {0, 0, -side * 70}}, {1, {0, 0, -side * 85}}}),
       Turn(arm[left], {{0, Vec3(0)}, {0.4f, {-170, 0, -20}}}),
       Turn(arm[right], {{0, Vec3(0)}, {0.4f, {-170, 0, 20}}}),
       Swing(leg[left], {{0, 0}, {0.5f, -20}}), Swing(shin[left], {{0, 0}, {0.5f, 40}})});
}

AnimatorStates Share(std::vector<AnimatorState> states) {
  return std::make_shared<const std::vector<AnimatorState>>(std::move(states));
}

const Color skin[] = {Color::Hex(0xF1C29B), Color::Hex(0xC99070), Color::Hex(0x8D5A3B)};
const Color darkHair = Color::Hex(0x2A1B12);

const Kit defenderKits[defenderLooks] = {
    {Color::Hex(0xE23B4A), Color::Hex(0x1B1F33), Color::Hex(0xE23B4A), skin[1], darkHair},
    {Color::Hex(0xE23B4A), Color::white, Color::white, skin[2], Color::Hex(0x111111)},
};
const Kit keeperKit{Color::Hex(0xB6F23A), Color::Hex(0x1B1F33), Color::Hex(0xB6F23A), skin[0],
                    Color::Hex(0x3B2414)};

}  // namespace

Template Footballer(std::string name, const Kit& kit) {
  return {std::move(name), [kit](Node& node) { BuildFigure(node, kit); }};
}

Template DefaultFootballer() {
  return Footballer("Rookie", {Color::Hex(0x4FB8FF), Color::white, Color::Hex(0x4FB8FF), skin[0],
                               Color::Hex(0x6B3F1D)});
}

Template DefaultBall() {
  return {"Classic ball", [](Node& node) {
            MeshBuilder shape;
            shape.Paint(Color::white).Icosphere(ballRadius, 2);
            // Dark patches where the first splits' corners were, as on a stitched ball.
            for (Mesh::Vertex& vertex : shape.Vertices()) {
              const Vec3 at = vertex.position / ballRadius;
              const float pattern = std::abs(at.x * at.y * at.z);
              if (pattern > 0.14f) vertex.color = Color::Hex(0x1B1F33);
            }
            AddMesh(node, shape);
          }};
}

AnimatorStates FootballerStates() {
  static const AnimatorStates states =
      Share({Idle(), Run(), Pass("PassLeft", right), Pass("PassRight", left), Shoot(), Victory(),
             Hit(), Stumble(), Stumble("Fall")});
  return states;
}

void DressDefender(Animator& animator, int look) {
  static const AnimatorStates states = Share(
      {Idle(), Bounce("Idle0"), Run(), Stumble(), Stumble("Fall"), Lose(), Victory(), Tackle()});
  animator.states = states;
  BuildFigure(animator.node, defenderKits[look % defenderLooks]);
}

void DressKeeper(Animator& animator) {
  static const AnimatorStates states =
      Share({Bounce("Idle"), Dive("CatchLeft", -1), Dive("CatchRight", 1), Victory()});
  animator.states = states;
  BuildFigure(animator.node, keeperKit);
}

}  // namespace nutmeg::scene::field

// The figures on the pitch. A figure is a tree of joints, each with a mesh of its own, so that the
// clips (figure_clips.cpp) can turn them.

#include <utility>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "scene/field/field_layout.h"
#include "scene/field/field_looks.h"
#include "scene/field/figure.h"

namespace nutmeg::scene::field {
namespace {

using namespace figure;

// The body's measures. The top of the hair is at about `footballerHeight`.
constexpr float thigh = 0.27f, calf = 0.26f, footHeight = 0.06f;
// 0.61 in all: the height of the hips' joint above the figure's root, from which the clips' shifts
// start.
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

// `place` is measured from the parent joint, and the part turns about it. The name has to be one
// from figure.h, or no track will find the joint.
Node& Joint(Node& parent, const char* name, Vec3 place) {
  Node& joint = parent.AddChild(name);
  joint.SetLocalPosition(place);
  return joint;
}

/// On the head whose middle is `crown` high; every cut but the crop covers the top of it.
void AddHair(MeshBuilder& shape, const Kit& kit) {
  // The same sum as for the skull in AddHead, so change both together.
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
      // The ridge is 0.11 high and its middle is 0.85 of the radius above the skull's, so its foot
      // is sunk in the head and, leaving out the tilt, about 0.04 stands clear.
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
        // The five go from z 0.06 in front to -0.08 behind, left and right by turns. x * 400 makes
        // the offset of 0.03 a tilt of 12 degrees: the first spike is turned by {-25, 0, -12}, the
        // second by {-13, 0, 12}.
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
    // The box is 0.024 deep with its middle 0.012 inside the radius, so its front is level with
    // the skull's foremost point. Off to the side, where the skull curves away, it stands out.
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

  // The elbow is at the sleeve's lower end, so the forearm follows the upper arm and bends about
  // that point. The knee in AddLeg works the same way.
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

// The legs hang from the hips, the arms and the head from the torso, so a lean of the torso leaves
// the legs alone, while a shift of the hips carries the whole body. It only adds nodes, so a root
// takes one figure.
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
const Color skin[] = {Color::Hex(0xF1C29B), Color::Hex(0xC99070), Color::Hex(0x8D5A3B)};
const Color darkHair = Color::Hex(0x2A1B12);

// The rows stop at the hair, so the boots and the haircut keep Kit's defaults. `skin` and
// `darkHair` have to be defined above, since a file's globals are set up in order.
const Kit defenderKits[defenderLooks] = {
    {Color::Hex(0xE23B4A), Color::Hex(0x1B1F33), Color::Hex(0xE23B4A), skin[1], darkHair},
    {Color::Hex(0xE23B4A), Color::white, Color::white, skin[2], Color::Hex(0x111111)},
};
const Kit keeperKit{Color::Hex(0xB6F23A), Color::Hex(0x1B1F33), Color::Hex(0xB6F23A), skin[0],
                    Color::Hex(0x3B2414)};

}  // namespace

// The kit is copied into the function, which runs only when the template is instantiated; the
// caller's kit may be gone by then. Give each kit its own name, since ModelSlot skips a template
// named like the one it shows.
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
              // 0 where any of the three is 0, and greatest, about 0.19, where all are equal in
              // size. The limit of 0.14 leaves eight patches, one in each octant.
              const float pattern = std::abs(at.x * at.y * at.z);
              if (pattern > 0.14f) vertex.color = Color::Hex(0x1B1F33);
            }
            AddMesh(node, shape);
          }};
}

// The remainder wraps a look past the last kit back to the first; `look` has to be 0 or more. The
// figure is built right under the animator, without a ModelSlot, so call this once for each.
void DressDefender(Animator& animator, int look) {
  animator.states = DefenderStates();
  BuildFigure(animator.node, defenderKits[look % defenderLooks]);
}

void DressKeeper(Animator& animator) {
  animator.states = KeeperStates();
  BuildFigure(animator.node, keeperKit);
}

}  // namespace nutmeg::scene::field

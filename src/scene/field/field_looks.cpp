#include "scene/field/field_looks.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "scene/field/field_layout.h"

namespace nutmeg::scene::field {
namespace {

void AddMesh(Node& node, const MeshBuilder& shape) {
  auto& renderer = node.Add<MeshRenderer>();
  renderer.mesh = shape.Build();
  renderer.sharedMaterial = std::make_shared<Material>();
}

void AddFigure(Node& node, int shirt) {
  MeshBuilder shape;
  shape.Paint(Color::Hex(shirt)).At({0, footballerHeight / 2, 0});
  AddMesh(node, shape.Box({0.45f, footballerHeight, 0.3f}));
}

}  // namespace

Template DefaultFootballer() {
  return {"Plain footballer", [](Node& node) { AddFigure(node, 0x4FB8FF); }};
}

Template DefaultBall() {
  return {"Plain ball", [](Node& node) { AddMesh(node, MeshBuilder().Icosphere(ballRadius)); }};
}

AnimatorStates FootballerStates() { return {}; }

void DressDefender(Animator& animator, int /*look*/) { AddFigure(animator.node, 0xE03040); }

void DressKeeper(Animator& animator) { AddFigure(animator.node, 0xB6F23A); }

void DressTarget(SpriteRenderer& ring, ParticleSystem& burst) {
  Sprite picture = *LoadSprite("pictures/ui/ring");
  picture.pixelsPerUnit = picture.rect.size.x / (2 * targetRadius);
  ring.sprite = std::make_shared<const Sprite>(std::move(picture));
  ring.node.SetLocalPosition({0, 0.02f, 0});
  ring.node.SetLocalEuler({90, 0, 0});
  burst.duration = 0;
}

void DressTile(Node& tile) {
  AddMesh(tile, MeshBuilder().Paint(Color::Hex(0x2E9E4B)).Quad({2 * pitchHalfWidth, tileLength}));
}

void DressGoal(Node& goal) {
  MeshBuilder shape;
  shape.At({0, goalHeight / 2, goalDepth}).Box({goalWidth, goalHeight, 0.05f});
  AddMesh(goal, shape);
}

void DressLight(DirectionalLight& light) { light.node.SetLocalEuler({55, 25, 0}); }

void DressCamera(Camera& camera) { camera.backgroundColor = Color::Hex(0x0B1437); }

}  // namespace nutmeg::scene::field

// The stadium: striped grass with its chalk lines, boards, stands full of fans, light masts, and
// the goals; the rings and their bursts; the floodlit night.

#include "scene/field/field_looks.h"

#include <array>
#include <cstdint>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "scene/field/field_layout.h"
#include "scene/kit/theme.h"

namespace nutmeg::scene::field {
namespace {

const Color night = Color::Hex(0x0B1437);
/// The one colour that the screens pick things out in, so the targets read as the game's own.
const Color accent = theme.accent;
const Color grass[] = {Color::Hex(0x1F8A3E), Color::Hex(0x289C48)};
const Color verge = Color::Hex(0x1A6E33);
const Color chalk = Color::Hex(0xF2F7F2);
const Color concrete[] = {Color::Hex(0x3A4260), Color::Hex(0x2F3652)};
const Color steel = Color::Hex(0x9AA3B8);
const Color lamp = Color::Hex(0xFFF6D8);
const Color net = Color::Hex(0xE6ECF5);
/// The colours of the fans' shirts: mostly the home side's, some of the visitors'.
const Color fans[] = {Color::Hex(0x4FB8FF), Color::Hex(0x2F6FE0), Color::Hex(0xFFFFFF),
                      Color::Hex(0x4FB8FF), Color::Hex(0xE23B4A), Color::Hex(0xFFD23C),
                      Color::Hex(0x2F6FE0), Color::Hex(0xB6F23A)};
const Color boards[] = {Color::Hex(0xB6F23A), Color::Hex(0x2F6FE0), Color::Hex(0xFFFFFF),
                        Color::Hex(0xE23B4A)};

// Across the pitch, from its middle.
constexpr float stripeLength = 4;
constexpr float lineWidth = 0.08f;
constexpr float vergeWidth = 2.2f;
constexpr float boardHeight = 0.55f;
constexpr float standStart = pitchHalfWidth + vergeWidth + 0.6f;
constexpr int standRows = 6;
constexpr float rowDepth = 0.9f, rowRise = 0.55f;
constexpr float seatPitch = 0.7f;

constexpr float postRadius = 0.06f;
constexpr float meshSize = 0.2f;
constexpr float netRadius = 0.008f;

/// The same picture at every launch: a crowd is not a matter of chance.
std::uint32_t Scatter(std::uint32_t seed) {
  seed ^= seed >> 16;
  seed *= 0x7feb352d;
  seed ^= seed >> 15;
  seed *= 0x846ca68b;
  return seed ^ (seed >> 16);
}

MeshRenderer& AddMesh(Node& node, const MeshBuilder& shape) {
  auto& renderer = node.Add<MeshRenderer>();
  renderer.mesh = shape.Build();
  renderer.sharedMaterial = std::make_shared<Material>();
  return renderer;
}

/// Stripes across the tile, a touchline along each side, and the halfway line with its circle.
MeshBuilder Grass() {
  MeshBuilder shape;
  for (int stripe = 0; stripe * stripeLength < tileLength; ++stripe) {
    const float z = -tileLength / 2 + (stripe + 0.5f) * stripeLength;
    shape.Paint(grass[stripe % 2]).At({0, 0, z}).Quad({2 * pitchHalfWidth, stripeLength});
  }
  for (const float side : {-1.f, 1.f}) {
    const float x = side * (pitchHalfWidth + vergeWidth / 2);
    shape.Paint(verge).At({x, -0.005f, 0}).Quad({vergeWidth, tileLength});
    shape.Paint(chalk).At({side * (pitchHalfWidth - 0.3f), 0.004f, 0});
    shape.Quad({lineWidth, tileLength});
  }
  shape.Paint(chalk).At({0, 0.004f, 0}).Quad({2 * (pitchHalfWidth - 0.3f), lineWidth});
  shape.At({0, 0.004f, 0}).Ring(2.4f - lineWidth, 2.4f, 32);
  shape.At({0, 0.005f, 0}).Disc(0.15f, 12);
  return shape;
}

/// Advertising boards along one touchline.
void AddBoards(MeshBuilder& shape, float side) {
  constexpr float boardLength = 4;
  for (int board = 0; board * boardLength < tileLength; ++board) {
    const float z = -tileLength / 2 + (board + 0.5f) * boardLength;
    shape.Paint(boards[board % std::size(boards)]);
    shape.At({side * (pitchHalfWidth + 1.4f), boardHeight / 2, z});
    shape.Box({0.12f, boardHeight, boardLength - 0.08f});
  }
}

/// Steps rising away from the pitch, each row full of fans.
void AddStand(MeshBuilder& shape, float side) {
  for (int row = 0; row < standRows; ++row) {
    const float x = side * (standStart + row * rowDepth + rowDepth / 2);
    const float top = (row + 1) * rowRise;
    shape.Paint(concrete[row % 2]).At({x, top / 2, 0}).Box({rowDepth, top, tileLength});
    for (int seat = 0; seat * seatPitch < tileLength; ++seat) {
      const std::uint32_t chance =
          Scatter(static_cast<std::uint32_t>(row * 1000 + seat) * 2 + (side > 0 ? 1 : 0));
      if (chance % 7 == 0) continue;  // An empty seat.
      const float z = -tileLength / 2 + (seat + 0.5f) * seatPitch;
      const float lean = static_cast<float>(chance % 5) * 0.03f;
      shape.Paint(fans[chance % std::size(fans)]);
      shape.At({x, top + 0.2f + lean, z}).Box({0.32f, 0.4f, 0.38f});
      shape.Paint(Color::Hex(chance & 0x100 ? 0xF1C29B : 0x8D5A3B));
      shape.At({x, top + 0.5f + lean, z}).Box({0.18f, 0.18f, 0.18f});
    }
  }
  // The back wall, and the roof's edge.
  const float back = side * (standStart + standRows * rowDepth + 0.2f);
  const float wall = (standRows + 3) * rowRise;
  shape.Paint(concrete[1]).At({back, wall / 2, 0}).Box({0.4f, wall, tileLength});
}

/// A mast at each end of the tile on both sides, with its bank of lamps.
void AddMasts(MeshBuilder& shape) {
  constexpr float height = 11;
  const float x = standStart + standRows * rowDepth + 1.2f;
  for (const float side : {-1.f, 1.f}) {
    for (const float z : {-tileLength / 4, tileLength / 4}) {
      shape.Paint(steel).At({side * x, height / 2, z}).Cylinder(0.18f, 0.12f, height, 6);
      shape.Paint(steel).At({side * x, height + 0.2f, z}, {0, 0, side * 20});
      shape.Box({0.2f, 1.6f, 2.6f});
      shape.Paint(lamp).At({side * (x - 0.12f), height + 0.2f, z}, {0, 0, side * 20});
      shape.Box({0.06f, 1.4f, 2.4f});
    }
  }
}

void AddNet(MeshBuilder& shape) {
  const float halfWidth = goalWidth / 2;
  shape.Paint(net);
  // The back and the roof, then the sides.
  for (float x = -halfWidth; x <= halfWidth + 0.01f; x += meshSize) {
    shape.Rod({x, 0, goalDepth}, {x, goalHeight * 0.8f, goalDepth}, netRadius, 3);
    shape.Rod({x, goalHeight, 0}, {x, goalHeight * 0.8f, goalDepth}, netRadius, 3);
  }
  for (float y = 0; y <= goalHeight * 0.8f + 0.01f; y += meshSize) {
    shape.Rod({-halfWidth, y, goalDepth}, {halfWidth, y, goalDepth}, netRadius, 3);
  }
  for (float z = meshSize; z <= goalDepth + 0.01f; z += meshSize) {
    const float y = goalHeight - (goalHeight * 0.2f) * z / goalDepth;
    shape.Rod({-halfWidth, y, z}, {halfWidth, y, z}, netRadius, 3);
    for (const float side : {-halfWidth, halfWidth}) {
      shape.Rod({side, 0, z}, {side, y, z}, netRadius, 3);
    }
  }
  for (float y = meshSize; y < goalHeight; y += meshSize) {
    for (const float side : {-halfWidth, halfWidth}) {
      shape.Rod({side, y, 0}, {side, std::min(y, goalHeight * 0.8f), goalDepth}, netRadius, 3);
    }
  }
}

}  // namespace

void DressTarget(SpriteRenderer& ring, ParticleSystem& burst, ParticleSystem& perfect) {
  // The picture's halo reaches past the ring, which itself ends at the target's radius.
  constexpr float pictureWidth = 2 * targetRadius * 1.1f;
  Sprite picture = *LoadSprite("pictures/ui/target");
  picture.pixelsPerUnit = picture.rect.size.x / pictureWidth;
  ring.sprite = std::make_shared<const Sprite>(std::move(picture));
  ring.color = accent;
  // Light on the grass, brighter than anything painted on it.
  ring.blending = Blending::Additive;
  ring.node.SetLocalPosition({0, 0.02f, 0});
  ring.node.SetLocalEuler({90, 0, 0});

  // Sparks in the ring's colour thrown up out of it, falling as they fade.
  burst.node.SetLocalPosition({0, 0.1f, 0});
  burst.sprite = LoadSprite("pictures/ui/sparkle");
  burst.blending = Blending::Additive;
  burst.duration = 0.05f;
  burst.burst = 14;
  burst.maxParticles = 14;
  burst.startLifetime = 0.5f;
  burst.startColor = accent;
  burst.startSize = {0.08f, 0.18f};
  burst.startSpeed = {2.2f, 4};
  burst.startBox = {2 * targetRadius, 0, 2 * targetRadius};
  burst.direction = {0, 1, 0};
  burst.spread = 55;
  burst.gravity = {0, -7, 0};
  burst.drag = 1.5f;
  burst.colorOverLifetime = Gradient::Between(Color::white, Color::white.WithAlpha(0));
  burst.sizeOverLifetime = Curve::Line(1, 0.3f);

  // A perfect hit throws a fountain of big golden stars, high over the footballer's head.
  perfect.node.SetLocalPosition({0, 0.15f, 0});
  perfect.sprite = burst.sprite;
  perfect.blending = Blending::Additive;
  perfect.duration = 0.05f;
  perfect.burst = 24;
  perfect.maxParticles = 24;
  perfect.startLifetime = 0.8f;
  perfect.startColor = theme.gold;
  perfect.startSize = {0.3f, 0.5f};
  perfect.startSpeed = {6, 9};
  perfect.startRotation = {0, 360};
  perfect.spin = {-360, 360};
  perfect.startBox = {targetRadius, 0, targetRadius};
  perfect.direction = {0, 1, 0};
  perfect.spread = 30;
  perfect.gravity = {0, -10, 0};
  perfect.drag = 1.5f;
  perfect.colorOverLifetime = Gradient::Between(Color::white, Color::white.WithAlpha(0));
  perfect.sizeOverLifetime = Curve::Line(1, 0.4f);
}

void DressTile(Node& tile) {
  AddMesh(tile, Grass()).receivesShadows = true;

  Node& stands = tile.AddChild("Stands");
  for (const float side : {-1.f, 1.f}) {
    MeshBuilder shape;
    AddBoards(shape, side);
    AddStand(shape, side);
    AddMesh(stands.AddChild(side < 0 ? "Left" : "Right"), shape);
  }
  MeshBuilder masts;
  AddMasts(masts);
  AddMesh(stands.AddChild("Masts"), masts);
}

void DressGoal(Node& goal) {
  const float halfWidth = goalWidth / 2;
  MeshBuilder frame;
  frame.Paint(Color::white);
  for (const float side : {-halfWidth, halfWidth}) {
    frame.Rod({side, 0, 0}, {side, goalHeight + postRadius, 0}, postRadius, 8);
  }
  frame.Rod({-halfWidth - postRadius, goalHeight, 0}, {halfWidth + postRadius, goalHeight, 0},
            postRadius, 8);
  frame.Paint(steel);
  for (const float side : {-halfWidth, halfWidth}) {
    frame.Rod({side, 0, goalDepth}, {side, goalHeight * 0.8f, goalDepth}, postRadius / 2, 6);
  }
  // The goal area's chalk in front of it.
  frame.Paint(chalk).At({0, 0.004f, -1.5f}).Quad({goalWidth + 3, lineWidth});
  for (const float side : {-1.f, 1.f}) {
    frame.Paint(chalk).At({side * (halfWidth + 1.5f), 0.004f, -0.75f}).Quad({lineWidth, 1.5f});
  }
  AddMesh(goal, frame).castsShadows = true;

  MeshBuilder mesh;
  AddNet(mesh);
  AddMesh(goal.AddChild("Net"), mesh);
}

void DressLight(DirectionalLight& light) {
  light.node.SetLocalEuler({55, 25, 0});
  light.intensity = 0.85f;
  light.color = Color::Hex(0xFFF8EC);
  light.skyAmbient = Color(0.5f, 0.52f, 0.6f);
  light.fogColor = night;
  light.fogStart = 30;
  light.fogEnd = 75;
}

void DressCamera(Camera& camera) { camera.backgroundColor = night; }

}  // namespace nutmeg::scene::field

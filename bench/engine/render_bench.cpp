// Whole frames of a scene as large as a match: ten jointed figures on a pitch between stands, with
// targets, particles and a display over it.

#include <chrono>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/bench.h"

namespace nutmeg::bench {
namespace {

// Both the background and the fog, so that far things fade into the sky without an edge.
constexpr Color night = Color::Hex(0x101c3c);

// Adds a child node with one component and returns that component. Its node can in turn be the
// parent of another Put, whose position is then relative to it.
template <class T>
T& Put(Node& parent, Vec3 position, Vec3 euler = Vec3(0)) {
  Node& node = parent.AddChild("Thing");
  node.SetLocalPosition(position);
  node.SetLocalEuler(euler);
  return node.Add<T>();
}

void AddCameraAndLight(Node& root) {
  Put<Camera>(root, {0, 4, -5}, {22, 0, 0}).backgroundColor = night;
  auto& light = Put<DirectionalLight>(root, Vec3(0), {50, -50, 0});
  light.intensity = 0.7f;
  light.shadows = ShadowKind::Soft;
  light.fogColor = night;
  light.fogStart = 25;
  light.fogEnd = 70;
}

void AddStadium(Node& root) {
  MeshBuilder pitch, stands;
  for (int stripe = 0; stripe < 8; ++stripe) {
    pitch.Paint(Color::Hex(stripe % 2 ? 0x2f9e44 : 0x3cb553)).At({0, 0, 2 * stripe}).Quad({14, 2});
  }
  for (int seat = 0; seat < 160; ++seat) {
    // Seats alternate between the two sides and fill five rows before the next column, so 160
    // seats give 16 columns a side. Seat 37 is in row 3 of column 3, on the right at x = 10.5.
    const int row = seat / 2 % 5, column = seat / 10;
    const Vec3 place((seat % 2 ? 1 : -1) * (7.5f + row), row, column);
    stands.Paint(Color::Hex(seat * 0x3779b1)).At(place).Box({1, 1.5f, 1});
  }
  for (int tile = 0; tile < 5; ++tile) {
    // Tiles lie 16 apart, the depth of eight stripes of 2, so the pitch goes on without a gap.
    auto& grass = Put<MeshRenderer>(root, {0, 0, 16 * tile - 6});
    grass.mesh = pitch.Build();
    grass.receivesShadows = true;
    Put<MeshRenderer>(grass.node, Vec3(0)).mesh = stands.Build();
  }
}

void AddFiguresAndTargets(Node& root) {
  // Built once and shared by all 150 limbs.
  const MeshPtr part =
      MeshBuilder().Paint(Color::Hex(0xff5040)).Cylinder(0.1f, 0.07f, 0.5f).Build();
  for (int figure = 0; figure < 10; ++figure) {
    // Three lanes across, at x = -1.2, 0.3 and 1.8, and 3 further back for each figure: figure 4
    // stands at x = 0.3, z = 12.
    const Vec3 place(figure % 3 * 1.5f - 1.2f, 0, 3 * figure);
    for (int joint = 0; joint < 15; ++joint) {
      auto& limb =
          Put<MeshRenderer>(root, place + Vec3(0, 0.1f * joint + 0.2f, 0), {0, 0, 40 * joint});
      limb.mesh = part;
      limb.castsShadows = true;
    }
    // Turned to lie flat, and raised a little because the grass is at height 0 and would otherwise
    // compete with it for the same depth.
    auto& target = Put<SpriteRenderer>(root, place + Vec3(0, 0.02f, 0), {90, 0, 0});
    target.sprite = LoadSprite("pictures/ui/ring");
    target.node.SetLocalScale(Vec3(0.4f));
  }
  auto& sparks = Put<ParticleSystem>(root, {0, 1, 3});
  sparks.sprite = LoadSprite("pictures/ui/sparkle");
  sparks.blending = Blending::Additive;
  sparks.startSize = {0.2f, 0.4f};
  sparks.rateOverTime = 60;
  sparks.loop = true;
  sparks.Play();
  Put<TextMesh>(root, {0, 2.5f, 3}).text = "+100";
}

void AddDisplay(Node& root) {
  Node& canvas = Put<Canvas>(root, Vec3(0)).node;
  // Cards 140 wide at steps of 160 leave gaps of 20. The icon and the text are children of their
  // card and are placed from it.
  for (const float x : {-160.f, 0.f, 160.f}) {
    auto& card = Put<Image>(canvas, {x, 380, 0});
    card.sprite = LoadSprite("pictures/ui/round_16", Edges::All(36));
    card.color = Color::white.WithAlpha(0.25f);
    card.node.SetSize({140, 56});
    auto& icon = Put<Image>(card.node, {-45, 0, 0});
    icon.sprite = LoadSprite("pictures/icons/settings");
    icon.node.SetSize({24, 24});
    Put<Text>(card.node, {15, 0, 0}).text = "12,340";
  }
}

void DrawMatch(benchmark::State& state) {
  EmptyGame game;
  game.host.drawsFrames = true;
  if (!game.host.UseGraphics()) return state.SkipWithError("There is no graphics device.");
  Graphics::resolutionScale = 0.95f;
  // The braced list compiles only while all four functions have the same signature.
  for (const auto add : {AddCameraAndLight, AddStadium, AddFiguresAndTargets, AddDisplay}) {
    add(Scene::Root());
  }
  // Run before the clock and the allocation count start, so that the work of the first frames is
  // not measured.
  for (int frame = 0; frame < 90; ++frame) game.host.Step(frameTime);

  // By the clock, since a software renderer draws on threads of its own.
  const auto start = std::chrono::steady_clock::now();
  const std::int64_t allocationsBefore = AllocationCount();
  for (auto _ : state) game.host.Step(frameTime);
  // Taken right after the loop, before reporting can allocate anything itself. It is the total for
  // all iterations, not a mean, so one allocation in any frame misses the target of 0.
  const std::int64_t allocations = AllocationCount() - allocationsBefore;
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  Report(state, "ms a frame", took.count() / state.iterations(), 10);
  Report(state, "allocations", allocations, 0);
  Report(state, "draw calls", Graphics::DrawCalls(), 60);
}
// Real time decides how many iterations run, and the processor time covers the threads of the
// whole process.
BENCHMARK(DrawMatch)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nutmeg::bench

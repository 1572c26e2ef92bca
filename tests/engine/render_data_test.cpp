// What the renderer draws from: pictures, meshes and particles.

#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_atlas.h"
#include "support/engine_test.h"

namespace nutmeg::test {
namespace {

using RenderDataTest = EngineTest;

TEST_F(RenderDataTest, PngsKeepTheirPixelsAndBrokenOnesGiveNothing) {
  const TexturePtr fade = LoadTexture("pictures/ui/fade");
  ASSERT_TRUE(fade);
  EXPECT_GT(fade->At({0, 255}).a, 0.9f)
      << "Rows count from the bottom, and it is solid at the top.";
  Bytes png = fade->ToPng();
  EXPECT_TRUE(std::ranges::equal(Texture::FromPng(png)->Data(), fade->Data()));

  for (const std::size_t length :
       {std::size_t{0}, std::size_t{3}, std::size_t{20}, png.size() / 2}) {
    EXPECT_FALSE(Texture::FromPng(std::span(png).first(length)));
  }
  png[17] = 1;  // It now claims to be over 65,000 pixels wide.
  EXPECT_FALSE(Texture::FromPng(png));
}

TEST_F(RenderDataTest, SmallSpritesAreReadOnceIntoASharedAtlas) {
  const SpritePtr fade = LoadSprite("pictures/ui/fade");
  const SpritePtr sliced = LoadSprite("pictures/ui/fade", Edges::All(2));
  EXPECT_EQ(LoadSprite("pictures/ui/fade"), fade);
  EXPECT_EQ(sliced->rect, fade->rect);
  EXPECT_EQ(sliced->border, Edges::All(2));
  EXPECT_EQ(LoadSprite("pictures/icons/play")->texture, fade->texture);
  EXPECT_NE(LoadSprite("pictures/ui/logo")->texture, fade->texture);
  EXPECT_EQ(fade->texture->At(Pixels(fade->rect.position) + Pixels(3, 100)),
            LoadTexture("pictures/ui/fade")->At({3, 100}));
  EXPECT_FALSE(LoadSprite("pictures/ui/nothing"));

  SpriteAtlas atlas;
  const Texture large{Pixels(SpriteAtlas::largestPicture)};
  int fitted = 0;
  while (fitted < 20 && atlas.Add(large)) ++fitted;
  EXPECT_EQ(fitted, 9);
}

TEST_F(RenderDataTest, BuiltSolidsAreClosedAndFaceOutward) {
  const struct {
    const char* name;
    MeshPtr mesh;
    float volume;
  } solids[] = {
      {"box", MeshBuilder().At({5, 6, 7}, {10, 20, 30}).Box({1, 2, 3}).Build(), 6},
      {"mirrored", MeshBuilder().At({5, 6, 7}, {}, {-2, 1, 1}).Box({1, 2, 3}).Build(), 12},
      {"pyramid", MeshBuilder().TaperedBox({2, 2}, {0, 0}, 3).Build(), 4},
      {"cone", MeshBuilder().Cone(1, 3, 64).Build(), pi},
      {"rod", MeshBuilder().Rod({1, 1, 1}, {1, 4, 5}, 1, 64).Build(), 5 * pi},
      {"sphere", MeshBuilder().Sphere(1, 48, 24).Build(), 4 * pi / 3},
      {"icosphere", MeshBuilder().Icosphere(1, 3).Build(), 4 * pi / 3},
      {"copy",
       MeshBuilder().At({}, {}, {1, -2, 1}).Add(*MeshBuilder().Box(Vec3(1)).Build()).Build(), 2},
  };
  for (const auto& [name, mesh, expected] : solids) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
      const auto corner = [&](int k) { return mesh->vertices[mesh->indices[i + k]]; };
      const Vec3 first = corner(0).position;
      const Vec3 area = glm::cross(corner(1).position - first, corner(2).position - first) / 2.f;
      volume += glm::dot(first, area) / 3;
      if (area != Vec3(0)) EXPECT_VEC_NEAR(corner(0).normal, glm::normalize(area), 0.01f) << name;
    }
    EXPECT_NEAR(volume, expected, expected / 100) << name;
  }
  const MeshPtr flat = MeshBuilder().Ring(1, 2).Disc(1).Quad({1, 1}).Build();
  for (const auto& vertex : flat->vertices) {
    EXPECT_VEC_NEAR(vertex.normal, Vec3(0, 1, 0), 1e-5f);
  }
}

TEST_F(RenderDataTest, ParticlesComeAtTheirRateUpToTheLimitAndThenRunOut) {
  auto& system = Make<ParticleSystem>();
  system.burst = 2;
  system.rateOverTime = 7;
  system.startLifetime = 2;
  EXPECT_TRUE(system.IsStopped());
  system.Play();
  EXPECT_EQ(system.Particles().size(), 2u);
  RunFor(1.5f);
  EXPECT_EQ(system.Particles().size(), 9u);
  EXPECT_FALSE(system.IsStopped());
  RunFor(1.6f);
  EXPECT_TRUE(system.IsStopped());

  system.Emit(1000);
  system.Particles()[0].remainingLifetime = 0;
  Step();
  EXPECT_EQ(system.Particles().size(), 99u);
  system.node.SetActive(false);
  EXPECT_TRUE(system.IsStopped());
}

TEST_F(RenderDataTest, ParticlesLeaveWithinTheirConeAndMoveOnScaledTime) {
  auto& system = Make<ParticleSystem>();
  system.node.SetPosition({0, 0, 5});
  system.node.SetEuler({0, 0, -90});
  system.direction = {0, 1, 0};
  system.spread = 10;
  system.startSpeed = {4, 4};
  system.gravity = {0, -8, 0};
  system.Emit(50);
  Time::SetScale(0.5f);
  RunFor(1);
  for (const Particle& particle : system.Particles()) {
    EXPECT_VEC_NEAR(particle.position, Vec3(2, -1, 5), 0.4f);
  }
  EXPECT_EQ(system.Particles().size(), 50u);
}

}  // namespace
}  // namespace nutmeg::test

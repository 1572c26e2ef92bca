// What the renderer draws from: pictures, meshes and particles.

#include "engine/render/batch/cover.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/projection.h"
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

  // The cuts leave nothing, part of the signature, part of the header, and half of the file.
  for (const std::size_t length :
       {std::size_t{0}, std::size_t{3}, std::size_t{20}, png.size() / 2}) {
    EXPECT_FALSE(Texture::FromPng(std::span(png).first(length)));
  }
  // The width is a big-endian number in bytes 16 to 19, so a 1 here stands for 65,536.
  png[17] = 1;  // It now claims to be over 65,000 pixels wide.
  EXPECT_FALSE(Texture::FromPng(png));
}

TEST_F(RenderDataTest, SmallSpritesAreReadOnceIntoASharedAtlas) {
  const SpritePtr fade = LoadSprite("pictures/ui/fade");
  const SpritePtr sliced = LoadSprite("pictures/ui/fade", Edges::All(2));
  EXPECT_EQ(LoadSprite("pictures/ui/fade"), fade);
  // The border belongs to the sprite and not to the picture, so both sprites share one place in
  // the atlas.
  EXPECT_EQ(sliced->rect, fade->rect);
  EXPECT_EQ(sliced->border, Edges::All(2));
  EXPECT_EQ(LoadSprite("pictures/icons/play")->texture, fade->texture);
  EXPECT_NE(LoadSprite("pictures/ui/logo")->texture, fade->texture);
  // The sprite's rectangle starts at the picture's lower left corner in the atlas, so adding it
  // turns a picture's pixel into an atlas pixel.
  EXPECT_EQ(fade->texture->At(Pixels(fade->rect.position) + Pixels(3, 100)),
            LoadTexture("pictures/ui/fade")->At({3, 100}));
  EXPECT_FALSE(LoadSprite("pictures/ui/nothing"));

  SpriteAtlas atlas;
  const Texture large{Pixels(SpriteAtlas::largestPicture)};
  // The limit of 20 ends the loop even if the atlas never refuses a picture.
  int fitted = 0;
  while (fitted < 20 && atlas.Add(large)) ++fitted;
  EXPECT_EQ(fitted, 9);
}

TEST_F(RenderDataTest, TwoTrianglesCoverARectangleOnlyWhenTheyShareItsDiagonal) {
  const auto quad = [](std::array<Vec2, 6> corners, float z = 0) {
    std::array<FlatVertex, 6> triangles;
    for (int i = 0; i < 6; ++i) triangles[i].position = Vec3(corners[i], z);
    return triangles;
  };
  // The corners run from the lower left up, right and down, so the diagonals are a-c and b-d.
  const Vec2 a{1, 2}, b{1, 5}, c{4, 5}, d{4, 2};
  EXPECT_EQ(UprightRectangle(quad({a, b, c, a, c, d})), (Rect{a, {3, 3}}));
  EXPECT_EQ(UprightRectangle(quad({b, c, d, d, a, b})), (Rect{a, {3, 3}}));
  // In turn: triangles cut along different diagonals, the same triangle twice, a quad away from
  // depth 0, and one whose last corner lies halfway up the side.
  for (const auto& notOne : {quad({a, b, c, b, c, d}), quad({a, b, c, a, b, c}),
                             quad({a, b, c, a, c, d}, 1), quad({a, b, c, a, c, (c + d) / 2.f})}) {
    EXPECT_FALSE(HasArea(UprightRectangle(notOne)));
  }
}

TEST_F(RenderDataTest, ACoverPaintsOnlyPixelsWhoseCentresItHoldsAndCutsAreasIntoFewPieces) {
  // Two pixels to a unit, from the lower left of a 20 x 10 picture.
  const Mat4 toClip{Vec4(0.2f, 0, 0, 0), Vec4(0, 0.4f, 0, 0), Vec4(0, 0, 1, 0), Vec4(-1, -1, 0, 1)};
  const PixelMapping mapping{toClip, {Pixels(0), {20, 10}}};
  EXPECT_VEC_NEAR(mapping.ToPixels({5, 2.5f, 0}), Vec2(10, 5), 1e-4f);
  // From x 1.25 with a width of 3.5, the rectangle spans pixels 2.5 to 9.5. Centres right on
  // either edge are left out here, which leaves pixels 3 to 8, as max is one past the last.
  const PixelArea painted = PaintedPixels({{1.25f, 1}, {3.5f, 2}}, mapping);
  EXPECT_EQ(painted.min, Pixels(3, 2)) << "the centre of pixel 2 is at 2.5, outside";
  EXPECT_EQ(painted.max, Pixels(9, 6)) << "the centre of pixel 9 is at 9.5, on the edge";
  EXPECT_TRUE(PaintedPixels({{-3, -3}, {30, 30}}, mapping).max == Pixels(20, 10));

  const PixelArea screen{Pixels(0), {20, 10}};
  std::vector<PixelArea> areas{screen};
  // The first hole takes 10 x 4 pixels and the second the 10 x 1 row right below it, 50 in all.
  // The third lies outside the screen and must change nothing.
  Subtract(areas, {{5, 3}, {15, 7}});
  Subtract(areas, {{5, 2}, {15, 3}});
  Subtract(areas, {{30, 30}, {40, 40}});
  long long left = 0;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    left += AreaOf(areas[i]);
    EXPECT_TRUE(Overlap(areas[i], {{5, 2}, {15, 7}}).IsEmpty());
    // Only because no two pieces overlap does the sum of their areas prove that nothing is lost.
    for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(Overlap(areas[i], areas[j]).IsEmpty());
  }
  EXPECT_EQ(left, AreaOf(screen) - 50);
  EXPECT_EQ(areas.size(), 4u) << "the strips beside the two holes are one on each side";
  Subtract(areas, screen);
  EXPECT_TRUE(areas.empty());
}

TEST_F(RenderDataTest, BuiltSolidsAreClosedAndFaceOutward) {
  // The volumes are worked out by hand: the mirrored box is 1 x 2 x 3 doubled by its scale, the
  // pyramid is 2 x 2 x 3 / 3, and the rod from (1, 1, 1) to (1, 4, 5) is 5 long. A negative scale
  // turns triangles inside out unless the builder reverses their corners.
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
      // Each triangle forms a tetrahedron with the origin, whose volume is negative when the
      // triangle faces the origin. The sum is the solid's volume wherever it stands, but only if
      // the surface is closed and each face points outward.
      volume += glm::dot(first, area) / 3;
      // Triangles without area have no direction, and normalizing a zero vector would divide by
      // zero. The others must carry the normal of their own face, even on round solids.
      if (area != Vec3(0)) EXPECT_VEC_NEAR(corner(0).normal, glm::normalize(area), 0.01f) << name;
    }
    // Round solids are built of flat faces and come out slightly small: 64 sides lose about 0.16%
    // of a circle, well within the 1% allowed.
    EXPECT_NEAR(volume, expected, expected / 100) << name;
  }
  // Flat shapes enclose nothing, so only their normals are checked.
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
  // The burst is there at once, before any step has run.
  EXPECT_EQ(system.Particles().size(), 2u);
  RunFor(1.5f);
  // The burst of 2 and one second's worth of the rate make 9. None has yet reached its lifetime of
  // 2 s.
  EXPECT_EQ(system.Particles().size(), 9u);
  EXPECT_FALSE(system.IsStopped());
  // At 3.1 s even the last particles have run out. Until then the system does not count as
  // stopped, although no new ones come.
  RunFor(1.6f);
  EXPECT_TRUE(system.IsStopped());

  system.Emit(1000);
  system.Particles()[0].remainingLifetime = 0;
  Step();
  // The limit cuts the 1000 down to 100, and the step removes the one whose time is up.
  EXPECT_EQ(system.Particles().size(), 99u);
  system.node.SetActive(false);
  EXPECT_TRUE(system.IsStopped());
}

TEST_F(RenderDataTest, ParticlesLeaveWithinTheirConeAndMoveOnScaledTime) {
  auto& system = Make<ParticleSystem>();
  system.node.SetPosition({0, 0, 5});
  // A turn of -90 degrees about z points the system's upward direction along +x. Gravity is not
  // turned with it.
  system.node.SetEuler({0, 0, -90});
  system.direction = {0, 1, 0};
  system.spread = 10;
  system.startSpeed = {4, 4};
  system.gravity = {0, -8, 0};
  system.Emit(50);
  Time::SetScale(0.5f);
  RunFor(1);
  for (const Particle& particle : system.Particles()) {
    // At half speed one second counts as 0.5 s: 4 x 0.5 is 2 along x, and 8 x 0.5² / 2 is 1 down.
    // A lean of 10 degrees shifts a particle by about 0.35, within the tolerance.
    EXPECT_VEC_NEAR(particle.position, Vec3(2, -1, 5), 0.4f);
  }
  EXPECT_EQ(system.Particles().size(), 50u);
}

}  // namespace
}  // namespace nutmeg::test

// The renderer, tested by reading back what it draws.

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace nutmeg::test {
namespace {

// Each of these sits on a channel of its own, so a blend can be read from its numbers: half red
// over green gives (0.5, 0.5, 0), and any blue left over would be the background coming through.
constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
constexpr Color white = Color::white, black = Color::black;

constexpr Color Grey(float level) { return {level, level, level}; }

// Distance is taken over all four channels, so a wrong alpha fails like a wrong colour. The limit
// of 0.03 is about 7.6 levels of 255: enough for rounding, but less than the steps between the
// colours expected in these tests.
MATCHER_P(Shows, expected, "") {
  *result_listener << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a;
  const Color off = arg - expected;
  return glm::length(Vec4(off.r, off.g, off.b, off.a)) < 0.03f;
}

/// How many pixels of two pictures of one size differ by more than a level of 255 and a half.
int PixelsApart(const Texture& one, const Texture& other) {
  // The loops run over the size of the first picture, so the second must be at least as large. A
  // pixel with two channels off by one level each, a distance of 1.41 levels, still passes; three
  // such channels, 1.73 levels, count as apart.
  int apart = 0;
  for (int y = 0; y < one.Size().y; ++y) {
    for (int x = 0; x < one.Size().x; ++x) {
      const Color off = one.At({x, y}) - other.At({x, y});
      apart += glm::length(Vec4(off.r, off.g, off.b, off.a)) > 1.5f / 255;
    }
  }
  return apart;
}

// The area's maximum is exclusive, and an empty area writes nothing. Painting goes through Edit,
// so the texture learns that its pixels changed, which several tests rely on to see an edit reach
// the screen.
void Fill(Texture& texture, const PixelArea& area, Color color) {
  // A texture of one pixel turns the colour into the four bytes that textures store, so the same
  // conversion applies here as in textures filled by their constructor.
  const Texture pixel({1, 1}, color);
  const std::span pixels = texture.Edit(area);
  for (int y = area.min.y; y < area.max.y; ++y) {
    for (int x = area.min.x; x < area.max.x; ++x) {
      // The span is indexed from the start of the whole texture and not from the area's corner: in
      // a texture 32 wide, pixel (16, 0) begins at byte 64 and pixel (0, 1) at byte 128.
      std::copy_n(pixel.Data().begin(), 4, &pixels[4 * (y * texture.Size().x + x)]);
    }
  }
}

/// 32 x 32 pixels in two colours, side by side.
TexturePtr Halves(Color left, Color right) {
  // The left colour first covers everything; the right one is then painted over columns 16 to 31.
  auto texture = std::make_shared<Texture>(Pixels(32), left);
  Fill(*texture, {{16, 0}, {32, 32}}, right);
  return texture;
}

// Without lighting the colour reaches the picture as given, so a test can compare it directly
// without reckoning with lights or ambient colour.
MaterialPtr Unlit(Color color, Blending blending = Blending::Opaque) {
  return std::make_shared<Material>(Material{.color = color, .blending = blending, .lit = false});
}

/// A camera at z = -10 sees x from -6 to 6 and y from -10 to 10, at ten pixels a unit, on blue.
class RenderTest : public EngineTest {
 protected:
  // With 200 pixels for 20 units of height, a point (x, y) lands on pixel (60 + 10x, 100 + 10y),
  // so (2, 3) is at (80, 130). Many expectations below are worked out from this, and change if the
  // size or the camera does.
  RenderTest() {
    host.screenSize = {120, 200};
    camera.orthographic = true;
    camera.orthographicSize = 10;
    camera.backgroundColor = blue;
  }

  template <class T>
  T& Put(Vec3 position = Vec3(0)) {
    T& component = Make<T>();
    component.node.SetPosition(position);
    return component;
  }
  // A mesh put without a material is drawn white and takes the light, as the fog and shadow tests
  // expect.
  MeshRenderer& PutMesh(MeshPtr mesh, Vec3 position, MaterialPtr material = {}) {
    auto& renderer = Put<MeshRenderer>(position);
    renderer.mesh = std::move(mesh);
    renderer.sharedMaterial = std::move(material);
    return renderer;
  }
  /// Four units square.
  SpriteRenderer& PutSprite(TexturePtr texture, Vec3 position = Vec3(0)) {
    auto& renderer = Put<SpriteRenderer>(position);
    // Pixels per unit follow from the texture's width, so that a texture 32 wide gets 8 and spans
    // 4 units. Its pivot is the middle, which puts the seam of Halves at the node's own x.
    renderer.sprite = MakeSprite(texture, Vec2(0.5f), texture->Size().x / 4.f);
    return renderer;
  }

  /// From the side and above, so that a wall at z = 6 takes the shadows of what stands before it.
  DirectionalLight& PutLight(ShadowKind shadows) {
    auto& light = Put<DirectionalLight>();
    // Turned by 60 degrees, the light meets a wall that faces the camera at cos 60 = 0.5. With 0.2
    // of ambient, that wall shows 0.7 in the light. A shadow of strength 0.8 leaves a fifth of the
    // 0.5, which makes 0.3.
    light.node.SetEuler({0, -60, 0});
    light.skyAmbient = light.groundAmbient = Grey(0.2f);
    light.shadows = shadows;
    light.shadowStrength = 0.8f;
    return light;
  }
  MeshRenderer& PutWall() {
    // The box is 2 deep, so its front lies at z = 5, and it is larger than the 12 by 20 units in
    // view: wherever a test looks, it finds wall behind.
    auto& wall = PutMesh(MeshBuilder().Box({20, 30, 2}).Build(), {0, 0, 6});
    wall.castsShadows = wall.receivesShadows = true;
    return wall;
  }

  // Each capture replaces the picture that At reads. A test that needs an earlier one must keep
  // its own pointer to it.
  void Capture() { picture = Graphics::CaptureScreen(); }
  // Needs a Capture first, since there is no picture before it. The point is projected with the
  // camera as it is now, so moving the camera or resizing the screen after the capture would read
  // the wrong pixel.
  Color At(float x, float y, float z = 0) const {
    return picture->At(Pixels(camera.WorldToScreenPoint({x, y, z})));
  }

  // Made as a member, so it exists before the constructor's body sets it up, and it is the first
  // camera put in the scene. The stacking test depends on that order where depths are equal.
  Camera& camera = Put<Camera>({0, 0, -10});
  const MeshPtr cube = MeshBuilder().Box(Vec3(2)).Build();
  TexturePtr picture;
};

// Both ways of taking a picture must return null rather than fail when the host has no graphics.
TEST_F(RenderTest, WithoutADeviceThereIsNoPicture) {
  host.hasGraphics = false;
  EXPECT_EQ(Graphics::CaptureScreen(), nullptr);
  EXPECT_EQ(camera.RenderToTexture({8, 8}), nullptr);
}

// The cubes are placed by going from screen to world through a tilted perspective camera, then
// looked for at the same pixels. An error in either the projection or the drawing would move them
// apart.
TEST_F(RenderTest, ThingsAreDrawnWhereTheCameraSaysAndNearerOnesHideFartherOnes) {
  camera.orthographic = false;
  camera.node.SetEuler({20, 30, 10});
  const Vec3 far = camera.ScreenToWorldPoint({30, 150, 10});
  PutMesh(cube, far, Unlit(red));
  // Green at depth 8 is put before red at depth 12 on the same pixel. Painted simply in the order
  // they were put, red would end on top.
  PutMesh(cube, camera.ScreenToWorldPoint({90, 40, 8}), Unlit(green));
  PutMesh(cube, camera.ScreenToWorldPoint({90, 40, 12}), Unlit(red));
  Capture();
  EXPECT_VEC_NEAR(camera.WorldToScreenPoint(far), Vec3(30, 150, 10), 0.01f);
  EXPECT_EQ(picture->Size(), host.screenSize);
  EXPECT_THAT(picture->At({30, 150}), Shows(red));
  EXPECT_THAT(picture->At({90, 40}), Shows(green));
  EXPECT_THAT(picture->At({90, 150}), Shows(blue));
}

// The colour is light plus a mix of sky and ground ambient by how far the normal points up. The
// top gets 0.5 x cos 30 = 0.433 of light and, with a normal of y = 0.5, three quarters of the
// sky's 0.4 and one quarter of the ground's: 0.433 + 0.3 and 0.433 + 0.1.
TEST_F(RenderTest, SmallAndLargeMeshesAreLitAlikeAlsoWhenMirrored) {
  auto& light = Put<DirectionalLight>();
  light.intensity = 0.5f;
  light.skyAmbient = {0.4f, 0, 0};
  light.groundAmbient = {0, 0.4f, 0};
  MeshBuilder many;
  // A hundred boxes in one place look like a single cube but make a mesh far larger, so both sizes
  // must come to the same colours.
  for (int i = 0; i < 100; ++i) many.Box(Vec3(2));
  for (const MeshPtr& mesh : {cube, many.Build()}) {
    // The second scale is mirrored in z and uneven in y. Normals that were merely scaled along
    // with the corners would lean the wrong way and change both colours.
    for (const Vec3& scale : {Vec3(1), Vec3(1, 2, -1)}) {
      Node& node = PutMesh(mesh, Vec3(0)).node;
      node.SetLocalScale(scale);
      node.SetEuler({-60, 0, 0});
      Capture();
      // The top leans 30 degrees from the light, and the front 60.
      EXPECT_THAT(At(0, 0.9f), Shows(Color{0.733f, 0.533f, 0.433f}));
      EXPECT_THAT(At(0, -0.9f), Shows(Color{0.277f, 0.623f, 0.25f}));
      // Hidden before the next round, or the cubes would lie inside one another and the reading
      // could come from an earlier one.
      node.SetActive(false);
    }
  }
}

// Fog goes by the distance of the surface seen, from none at 10 to full at 30. The cubes' fronts
// are at distances 9, 20 and 59: untouched white, halfway to green as (0.5, 1, 0.5), and green
// entirely. The unlit cube at the same far distance keeps its red.
TEST_F(RenderTest, FogTakesLitSurfacesByDistance) {
  auto& light = Put<DirectionalLight>();
  light.skyAmbient = light.groundAmbient = black;
  light.fogColor = green;
  light.fogStart = 10;
  light.fogEnd = 30;
  PutMesh(cube, {-4, 0, 0});
  PutMesh(cube, {0, 0, 11});
  PutMesh(cube, {4, 0, 50});
  PutMesh(cube, {4, 4, 50}, Unlit(red));
  Capture();
  EXPECT_THAT(At(-4, 0), Shows(white));
  EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 1, 0.5f}));
  EXPECT_THAT(At(4, 0), Shows(green));
  EXPECT_THAT(At(4, 4), Shows(red));
}

// The light moves 0.866 to the left for each 0.5 it goes deeper, so over the 5 units to the wall's
// front the shadow of the cube at x = 8.7 shifts by 8.66 and falls at about x = 0.
TEST_F(RenderTest, ShadowsFallOnReceiversAsTheQualityAllows) {
  PutLight(ShadowKind::Soft);
  auto& wall = PutWall();
  // Out of the camera's sight.
  PutMesh(cube, {8.7f, 3, 0}).castsShadows = true;
  // This cube does not cast, so the row at y = -3 must stay lit from side to side. As the wall
  // itself casts, that row would also show the wall darkening itself.
  PutMesh(cube, {8.7f, -3, 0});

  for (const auto kind : {ShadowKind::Soft, ShadowKind::Hard, ShadowKind::None}) {
    // The light asks for soft shadows throughout, while the global quality changes: set to None,
    // it takes them away without the light being touched.
    Graphics::shadows = kind;
    Graphics::shadowResolution =
        kind == ShadowKind::Soft ? ShadowResolution::Low : ShadowResolution::VeryHigh;
    Capture();
    EXPECT_THAT(At(0, 3), Shows(Grey(kind == ShadowKind::None ? 0.7f : 0.3f)));
    for (int x = -5; x <= 5; ++x) EXPECT_THAT(At(x, -3), Shows(Grey(0.7f)));
  }
  Graphics::shadows = ShadowKind::Soft;
  wall.receivesShadows = false;
  Capture();
  EXPECT_THAT(At(0, 3), Shows(Grey(0.7f)));
}

// The shadow map is kept between frames, and a counter tells whether it was drawn anew. The
// picture is checked as well, since a map kept for too long would leave the count low and the
// shadow in its old place.
TEST_F(RenderTest, TheShadowMapIsDrawnAgainOnlyWhenWhatCastsShadowsOrHowTheLightSeesItChanges) {
  auto& light = PutLight(ShadowKind::Hard);
  PutWall();
  auto& caster = PutMesh(cube, {8.7f, 3, 0});
  caster.castsShadows = true;
  const auto redrawsFor = [&](const std::function<void()>& change) {
    // The change comes before the counter is read, so the difference holds just what the capture
    // itself redrew.
    change();
    const int before = Renderer::shadowRedraws;
    Capture();
    return Renderer::shadowRedraws - before;
  };
  EXPECT_EQ(redrawsFor([] {}), 1);
  EXPECT_EQ(redrawsFor([] {}), 0);
  EXPECT_THAT(At(0, 3), Shows(Grey(0.3f)));
  EXPECT_EQ(redrawsFor([&] { caster.node.SetPosition({8.7f, -3, 0}); }), 1);
  EXPECT_THAT(At(0, 3), Shows(Grey(0.7f)));
  EXPECT_THAT(At(0, -3), Shows(Grey(0.3f)));
  EXPECT_EQ(redrawsFor([&] { caster.castsShadows = false; }), 1);
  EXPECT_THAT(At(0, -3), Shows(Grey(0.7f)));
  // Casting is turned on again together with the light's turn in the next step; both are met by a
  // single redraw.
  caster.castsShadows = true;
  EXPECT_EQ(redrawsFor([&] { light.node.SetEuler({0, -55, 0}); }), 1);
  EXPECT_EQ(redrawsFor([] { Graphics::shadowResolution = ShadowResolution::Low; }), 1);
  EXPECT_EQ(redrawsFor([] {}), 0);
}

TEST_F(RenderTest, MaterialsAreSharedUntilOwnedAndCanScrollAndWobble) {
  const MaterialPtr material = Unlit(white);
  material->texture = Halves(red, green);
  // The offset of 0.5 pushes the texture coordinates past the edge, where repeating brings the red
  // half round to the right side.
  material->texture->repeats = true;
  const MeshPtr sheet = MeshBuilder().At(Vec3(0), {-90, 0, 0}).Quad({8, 2}).Build();
  PutMesh(sheet, {0, 7, 0}, material);
  // The renderer's own material must be taken before the shared offset changes on the next line.
  // From then on the two are separate: the sheet at y = 7 shows its halves swapped, and this one
  // still has red on the left.
  PutMesh(sheet, {0, 0, 0}, material).OwnMaterial().floats["_WobbleX"] = 1;
  material->textureOffset.x = 0.5f;
  Capture();
  EXPECT_THAT(At(-2, 7), Shows(green));
  EXPECT_THAT(At(2, 7), Shows(red));
  // The flat sheet would reach one unit above and below y = 0. Finding it at y = -2 on one side
  // and y = 2 on the other, with blue at (2, 0), shows that the wobble moved it.
  EXPECT_THAT(At(-2, -2), Shows(red));
  EXPECT_THAT(At(2, 2), Shows(green));
  EXPECT_THAT(At(2, 0), Shows(blue));
}

// Two calls are expected: one for all fifty cubes, whatever their colours, and one for the sphere
// at x = 6.5, whose radius of 1 brings it into view from 5.5 on. The sphere at x = 8 is beyond the
// edge at 6, and the one at z = -12 is behind the camera.
TEST_F(RenderTest, SmallMeshesShareACallAndUnseenOnesTakeNone) {
  for (int i = 0; i < 50; ++i) PutMesh(cube, {0, 0, i}, Unlit(i % 2 ? red : green));
  const MeshPtr large = MeshBuilder().Icosphere(1, 3).Build();
  for (const Vec3& place : {Vec3(6.5f, 0, 0), Vec3(8, 0, 0), Vec3(0, 0, -12)})
    PutMesh(large, place);
  PutMesh(large, Vec3(0)).SetEnabled(false);
  PutMesh(large, Vec3(0)).node.Destroy();
  Step();
  Capture();
  EXPECT_EQ(Graphics::DrawCalls(), 2);
  EXPECT_THAT(At(0, 0), Shows(green));
  EXPECT_THAT(At(5.8f, 0), Shows(white));
}

// At equal order the farther cube is drawn first, though it was put last: half red over green
// gives (0.5, 0.5, 0), and adding half red gives (0.5, 1, 0). With order -1 the sprite comes
// first, and the cube, blended but of full alpha, covers it.
TEST_F(RenderTest, BlendedThingsGoByOrderAndThenFromFarToNear) {
  auto& near = PutSprite(Halves(red, red));
  near.color.a = 0.5f;
  PutMesh(cube, {0, 0, 5}, Unlit(green, Blending::Transparent));
  Capture();
  EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0.5f, 0}));
  near.blending = Blending::Additive;
  Capture();
  EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 1, 0}));
  near.sortingOrder = -1;
  Capture();
  EXPECT_THAT(At(0, 0), Shows(green));
}

TEST_F(RenderTest, ASoftwareRendererSmoothsEdgesOnlyInPicturesAskedToBeSmooth) {
  // Turned by 30 degrees, the cube's edges cut across pixels, where smoothing leaves mixtures of
  // red and blue. The four edges run for about 80 pixels in all, so more than 20 mixed ones is a
  // modest demand.
  PutMesh(cube, {0, 0, 0}, Unlit(red)).node.SetEuler({0, 0, 30});
  const auto mixedPixels = [&] {
    int mixed = 0;
    for (int y = 0; y < picture->Size().y; ++y) {
      for (int x = 0; x < picture->Size().x; ++x) {
        const Color pixel = picture->At({x, y});
        mixed += pixel.r > 0.05f && pixel.b > 0.05f;
      }
    }
    return mixed;
  };
  Capture();
  if (!IsSoftwareRenderer()) GTEST_SKIP() << "A graphics card always takes samples.";
  EXPECT_EQ(mixedPixels(), 0);
  picture = Graphics::CaptureScreen(true);
  EXPECT_GT(mixedPixels(), 20);
}

// The still layers' picture must show what drawing them afresh shows, and be drawn again when any
// of them changes: in place, in colour, in its picture's pixels, or with the camera.
TEST_F(RenderTest, StillLayersAreDrawnOnceAndAgainWhenTheyChange) {
  Capture();
  if (!IsSoftwareRenderer()) GTEST_SKIP() << "A graphics card draws frames with samples.";
  // The texture is kept at hand so that its pixels can be edited later while the sprite still uses
  // it.
  const TexturePtr halves = Halves(red, green);
  auto& scenery = PutSprite(halves);
  scenery.node.SetLocalScale(Vec3(2.5f));
  scenery.color.a = 0.85f;
  auto& beam = PutSprite(Halves(white, Color::clear), {0, 4, 0});
  // Order 3 is not below the limit of 3, so the beam is drawn in every frame on top of the kept
  // picture, and changing it must cost no redraw.
  beam.sortingOrder = 3;
  beam.blending = Blending::Additive;
  beam.color.a = 0.3f;
  // Clearing the limit makes the capture draw everything directly, which gives the reference to
  // compare with. The limit is then set again for the next capture.
  const auto afresh = [&] {
    camera.stillBelow.reset();
    Capture();
    camera.stillBelow = 3;
    return picture;
  };
  const auto redrawsFor = [&](const std::function<void()>& change) {
    change();
    const int before = Renderer::stillRedraws;
    Capture();
    const TexturePtr kept = picture;
    const TexturePtr expected = afresh();
    // The bytes must be equal, with no tolerance: a kept layer may not differ by even one level
    // from the same layer drawn afresh. The reference capture falls within the count too, so a
    // result of 0 shows that it neither redraws nor spoils the kept picture.
    EXPECT_TRUE(std::ranges::equal(kept->Data(), expected->Data()));
    return Renderer::stillRedraws - before;
  };
  camera.stillBelow = 3;
  EXPECT_EQ(redrawsFor([] {}), 1);
  EXPECT_EQ(redrawsFor([] {}), 0);
  EXPECT_EQ(redrawsFor([&] { beam.node.SetPosition({1, -3, 0}); }), 0);
  EXPECT_EQ(redrawsFor([&] { beam.color.a = 0.6f; }), 0);
  EXPECT_EQ(redrawsFor([&] { scenery.color.a = 0.5f; }), 1);
  EXPECT_EQ(redrawsFor([&] { scenery.node.SetPosition({0.5f, 0, 0}); }), 1);
  EXPECT_EQ(redrawsFor([&] { Fill(*halves, {{0, 0}, {8, 8}}, blue); }), 1);
  EXPECT_EQ(redrawsFor([&] { camera.backgroundColor = white; }), 1);
  EXPECT_EQ(redrawsFor([&] { camera.node.SetPosition({1, 0, -10}); }), 1);
  EXPECT_EQ(redrawsFor([&] { host.screenSize = {100, 200}; }), 1);
  EXPECT_EQ(redrawsFor([] {}), 0);
}

TEST_F(RenderTest, ClearPixelsLeaveNoDarkFringe) {
  camera.backgroundColor = white;
  // Scaled to 120 units, each of the 32 texels is 37.5 pixels wide, so the passage from white to
  // clear at x = 0 is spread out and easy to read. If the colour of the clear texels took part in
  // it, grey would show against the white.
  PutSprite(Halves(white, Color::clear)).node.SetLocalScale(Vec3(30));
  Capture();
  for (int x = -5; x <= 5; ++x) EXPECT_THAT(At(x, 0), Shows(white));
}

TEST_F(RenderTest, SpritesDrawnSmallAreAveragedButNotWithTheirNeighbours) {
  Texture stripes({64, 64}, white);
  // One column in four is black, so a proper average is 0.75; picking single texels would give
  // black or white instead.
  for (int x = 0; x < 64; x += 4) Fill(stripes, {{x, 0}, {x + 1, 64}}, black);
  SpriteAtlas atlas;
  // Red pictures go into the atlas before and after the stripes, so that averaging across the
  // sprite's border would bring in red.
  for (int i = 0; i < 3; ++i) atlas.Add(Texture({61, 61}, red));
  auto& renderer = Put<SpriteRenderer>();
  renderer.sprite = atlas.Add(stripes);
  atlas.Add(Texture({61, 61}, red));
  renderer.node.SetLocalScale(Vec3(0.625f));
  Capture();
  for (int y = 98; y < 102; ++y) {
    for (int x = 59; x < 61; ++x) EXPECT_THAT(picture->At({x, y}), Shows(Grey(0.75f)));
    // The outer columns may mix with the blue background, which has no red or green, so their
    // exact value is left open. Red from a neighbouring picture would lift r above g.
    for (int x : {58, 61}) EXPECT_EQ(picture->At({x, y}).r, picture->At({x, y}).g);
  }
}

// Sprites hold a place in a shared texture, so growth has to keep both the texture object and the
// places already given out. Width stays and height grows, and the first sprite is drawn again
// without being touched.
TEST_F(RenderTest, AnAtlasThatGrowsKeepsWhatItHeldWhereItWas) {
  SpriteAtlas atlas;
  const SpritePtr icon = atlas.Add(*LoadTexture("pictures/icons/play"));
  auto& first = Put<SpriteRenderer>({-3, 0, 0});
  first.sprite = atlas.Add(Texture({40, 40}, red));
  const TexturePtr shared = first.sprite->texture;
  const Pixels small = shared->Size();
  Capture();
  EXPECT_THAT(At(-3, 0), Shows(red));
  EXPECT_FALSE(shared->IsUnpacked()) << "The device holds it, and it can be painted again.";

  SpritePtr last;
  // Four pictures of the largest size force the small atlas to grow. The last one must still fit,
  // and in the same texture.
  for (int i = 0; i < 4; ++i) last = atlas.Add(Texture(Pixels(SpriteAtlas::largestPicture), green));
  ASSERT_TRUE(last);
  ASSERT_EQ(last->texture, shared);
  EXPECT_EQ(shared->Size().x, small.x);
  EXPECT_GT(shared->Size().y, small.y) << "It starts small.";
  Put<SpriteRenderer>({3, 0, 0}).sprite = last;
  Capture();
  EXPECT_THAT(At(-3, 0), Shows(red));
  EXPECT_THAT(At(3, 0), Shows(green));
  const TexturePtr played = LoadTexture("pictures/icons/play");
  // The first corner, the middle and the last pixel are compared. Subtracting 1 from the size
  // gives the last one, as the size itself is already outside.
  for (const Pixels& point : {Pixels(0), played->Size() / 2, played->Size() - 1}) {
    EXPECT_EQ(shared->At(Pixels(icon->rect.position) + point), played->At(point));
  }
}

// The size is known before the pixels are unpacked, drawing does not leave them unpacked, and
// reading them through Data gives the same bytes as unpacking the file directly. The second
// capture checks that such a read does not disturb what is drawn.
TEST_F(RenderTest, BuiltInPicturesAreUnpackedOnlyWhileTheyAreTakenUp) {
  const TexturePtr logo = LoadTexture("pictures/ui/logo");
  const TexturePtr unpacked = Texture::FromPng(*Resources::Read("pictures/ui/logo.png"));
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->Size(), unpacked->Size());
  EXPECT_FALSE(logo->IsUnpacked());

  PutSprite(logo).node.SetLocalScale(Vec3(2));
  Capture();
  const Color drawn = At(0, 0);
  EXPECT_FALSE(logo->IsUnpacked()) << "The device holds it now.";
  EXPECT_TRUE(std::ranges::equal(logo->Data(), unpacked->Data()));
  Capture();
  EXPECT_THAT(At(0, 0), Shows(drawn));

  // Once edited, it is no longer the file's, and is kept.
  Fill(*logo, {{0, 0}, logo->Size()}, green);
  Capture();
  EXPECT_TRUE(logo->IsUnpacked());
  EXPECT_THAT(At(0, 0), Shows(green));

  Bytes broken = *Resources::Read("pictures/ui/logo.png");
  // Half a PNG still has its header, so the size can be read, while the pixels cannot be unpacked
  // in full and read as clear.
  broken.resize(broken.size() / 2);
  const TexturePtr half = Texture::Packed(broken);
  ASSERT_TRUE(half) << "Only the size is read at first.";
  EXPECT_EQ(half->At({10, 10}), Color::clear);
  // A PNG's first 20 bytes are its signature, the header chunk's length and type, and the width.
  // The height comes next, so there is no size to read and the result is null.
  EXPECT_FALSE(Texture::Packed(Bytes(broken.begin(), broken.begin() + 20)));
}

TEST_F(RenderTest, EditsToATextureShowAtEverySize) {
  const TexturePtr texture = Halves(red, red);
  PutSprite(texture);
  // This copy shows 32 texels on 8 pixels, so it is drawn from a reduced size of the texture. An
  // edit that reached just the full size would leave it red.
  PutSprite(texture, {0, 5, 0}).node.SetLocalScale(Vec3(0.2f));
  Capture();
  // The earlier capture has already handed the texture to the device, and two separate areas are
  // edited before the next one. Both edits must arrive, and the left half must stay red.
  Fill(*texture, {{17, 17}, {32, 32}}, green);
  Fill(*texture, {{17, 0}, {32, 15}}, white);
  Capture();
  EXPECT_THAT(At(-1, 1), Shows(red));
  EXPECT_THAT(At(1, 1), Shows(green));
  EXPECT_THAT(At(1, -1), Shows(white));
  EXPECT_THAT(At(0.25f, 5.25f), Shows(green));
}

// At 8 pixels a unit the white border is 1 unit wide, from -5 to -4. Sliced, the other 24 texels
// stretch over 9 units: red to -1, then green. Tiled, they repeat every 3 units from -4 on: red
// for 1 and green for 2, so x = -2 is green and x = 2.5, in the third tile, is red.
TEST_F(RenderTest, SlicedSpritesKeepTheirBordersAndTiledOnesRepeat) {
  const TexturePtr texture = Halves(red, green);
  Fill(*texture, {{0, 0}, {8, 32}}, white);
  auto& renderer = Put<SpriteRenderer>();
  renderer.sprite = std::make_shared<Sprite>(Sprite{
      .texture = texture, .rect = {{0, 0}, {32, 32}}, .border = {.left = 8}, .pixelsPerUnit = 8});
  renderer.size = {10, 2};
  renderer.drawMode = SpriteDrawMode::Sliced;
  Capture();
  EXPECT_THAT(At(-4.5f, 0), Shows(white));
  EXPECT_THAT(At(-2, 0), Shows(red));
  EXPECT_THAT(At(2.5f, 0), Shows(green));
  EXPECT_THAT(At(0, 1.5f), Shows(blue));
  renderer.drawMode = SpriteDrawMode::Tiled;
  Capture();
  EXPECT_THAT(At(-4.5f, 0), Shows(white));
  EXPECT_THAT(At(-2, 0), Shows(green));
  EXPECT_THAT(At(2.5f, 0), Shows(red));
}

// The overlay clears depth but not colour, so its green cube covers the red one though it lies 10
// units farther away, and blue remains around them. Given depth -1 the overlay is drawn first, and
// the main camera then clears it away.
TEST_F(RenderTest, CamerasStackByDepthAndSeeOnlyTheirLayers) {
  auto& overlay = Put<Camera>({0, 0, -10});
  overlay.clearMode = Camera::ClearMode::DepthOnly;
  overlay.layerMask = 1 << 5;
  camera.layerMask = 1;
  // A camera with no layers must leave the picture as it was.
  Put<Camera>().layerMask = 0;
  PutMesh(cube, {0, 0, -5}, Unlit(red));
  PutMesh(cube, {0, 0, 5}, Unlit(green)).node.layer = 5;
  Capture();
  EXPECT_THAT(At(0, 0), Shows(green));
  EXPECT_THAT(At(5, 5), Shows(blue));
  overlay.depth = -1;
  Capture();
  EXPECT_THAT(At(0, 0), Shows(red));
}

TEST_F(RenderTest, ACameraAloneKeepsAClearBackgroundButTheScreenIsOpaque) {
  camera.backgroundColor = Color::clear;
  PutSprite(Halves(red, green.WithAlpha(0.5f)));
  // 400 pixels for 20 units give 20 a unit, so the sprite spans columns 160 to 240 with its seam
  // at 200. The half-clear green must come back at full strength with alpha 0.5, not darkened by
  // its alpha.
  const TexturePtr alone = camera.RenderToTexture({400, 400});
  EXPECT_THAT(alone->At({180, 200}), Shows(red));
  EXPECT_THAT(alone->At({220, 200}), Shows(green.WithAlpha(0.5f)));
  EXPECT_THAT(alone->At({300, 200}), Shows(Color::clear));
  Capture();
  EXPECT_THAT(At(5, 0), Shows(black));
}

TEST_F(RenderTest, ACameraThatClearsHidesThoseBeforeItAndAnOpaqueCoverHidesAllCameras) {
  PutSprite(Halves(red, green));
  PutMesh(cube, {3, 6, 0}, Unlit(red));
  Capture();
  EXPECT_EQ(Graphics::DrawCalls(), 2);

  auto& front = Put<Camera>({0, 0, -10});
  front.depth = 1;
  front.layerMask = 1 << 5;
  front.backgroundColor = green;
  // The front camera fills the whole picture with its background, so drawing the first camera's
  // two objects would be wasted and the count falls to 0. Clearing depth alone, it lets them show,
  // and they are drawn again.
  Capture();
  EXPECT_EQ(Graphics::DrawCalls(), 0) << "nothing is on its layer";
  EXPECT_THAT(At(0, 0), Shows(green));
  front.clearMode = Camera::ClearMode::DepthOnly;
  Capture();
  EXPECT_EQ(Graphics::DrawCalls(), 2);
  EXPECT_THAT(At(-1, 0), Shows(red));

  auto& cover = Put<Canvas>().node.AddChild("Cover").Add<Image>();
  cover.node.Stretch();
  cover.color = white;
  auto& over = cover.node.AddChild("Over").Add<Image>();
  over.node.SetSize({100, 100});
  over.color = red.WithAlpha(0.5f);
  Capture();
  EXPECT_EQ(Graphics::DrawCalls(), 1) << "the UI alone, in one call";
  EXPECT_THAT(At(0, 0), Shows(Color{1, 0.5f, 0.5f}));
  EXPECT_THAT(At(4, 8), Shows(white));
  // At 0.99 the cover no longer hides the world, so its two calls come back beside the one for the
  // UI.
  cover.color = white.WithAlpha(0.99f);
  Capture();
  EXPECT_EQ(Graphics::DrawCalls(), 3);
}

// Under opaque parts of the UI the picture is drawn in pieces around them, and clear parts of
// pictures are left out; it looks as it would without.
TEST_F(RenderTest, WhatOpaqueUiHidesIsLeftOutAndThePictureStaysTheSame) {
  PutSprite(Halves(red, green.WithAlpha(0.5f)), {-1, 0, 0}).node.SetLocalScale(Vec3(3));
  PutMesh(cube, {3, 6, 0}, Unlit(red));
  Node& canvas = Put<Canvas>().node;
  const auto image = [&](const std::string& name, Vec2 size, Vec2 at, Color color) -> Image& {
    auto& made = canvas.AddChild(name).Add<Image>();
    made.node.SetSize(size);
    made.node.SetLocalPosition(Vec3(at, 0));
    made.color = color;
    return made;
  };
  image("Under", {300, 120}, {40, -90}, green.WithAlpha(0.6f));
  // Opaque well inside its border, and clear well inside a frame.
  const auto solid = std::make_shared<Texture>(Pixels(64), Color::clear);
  Fill(*solid, {Pixels(4), Pixels(60)}, white);
  const auto frame = std::make_shared<Texture>(Pixels(64), white);
  Fill(*frame, {Pixels(4), Pixels(60)}, Color::clear);
  // Borders of 16 texels keep the corners unstretched, while the change from clear to opaque at
  // texel 4 falls inside them.
  const auto sliced = [](const TexturePtr& texture) {
    return std::make_shared<Sprite>(
        Sprite{.texture = texture, .rect = {{0, 0}, {64, 64}}, .border = Edges::All(16)});
  };
  Image& plain = image("Plain", {220, 300}, {-60, 120}, blue);
  Image& rounded = image("Rounded", {260, 220}, {70, -60}, red);
  rounded.sprite = sliced(solid);
  image("Rim", {260, 220}, {70, -60}, white).sprite = sliced(frame);
  image("Over", {120, 400}, {0, 0}, Color{1, 1, 0, 0.4f});

  const auto take = [&](float alpha) {
    plain.color.a = rounded.color.a = alpha;
    Capture();
    return picture;
  };
  // Not quite opaque, nothing is a cover, and a blend so slight is lost in the rounding.
  const TexturePtr whole = take(0.999f);
  const TexturePtr covered = take(1);
  EXPECT_EQ(PixelsApart(*covered, *whole), 0);
  EXPECT_THAT(covered->At({35, 150}), Shows(blue));
}

// A sliced card's middle and the opaque bands of its edges, whose outer rows fade, hide what lies
// under them as one: here, with the card a little larger than the screen, all of it.
TEST_F(RenderTest, TheOpaqueBandsOfASlicedCardHideWhatIsUnderThemWithItsMiddle) {
  PutMesh(cube, {0, 0, 0}, Unlit(red));
  const auto faded = std::make_shared<Texture>(Pixels(64), white);
  faded->halvings = 0;
  Fill(*faded, {{0, 0}, {64, 8}}, Color::clear);
  Fill(*faded, {{0, 56}, {64, 64}}, Color::clear);
  auto& card = Put<Canvas>().node.AddChild("Card").Add<Image>();
  card.sprite = std::make_shared<Sprite>(
      Sprite{.texture = faded, .rect = {{0, 0}, {64, 64}}, .border = Edges::All(16)});
  // Borders of 16 pixels on the screen, 4 units a pixel; the card reaches 12 pixels beyond the top
  // and the bottom, so that its middle alone would leave rows of 4 pixels there.
  card.borderScale = 4;
  card.node.Stretch({0, -48, 0, -48});
  card.color = green;
  Capture();
  EXPECT_EQ(Graphics::DrawCalls(), 1) << "the card alone";
  for (const int y : {0, 2, 100, 197, 199}) EXPECT_THAT(picture->At({60, y}), Shows(green));

  // Where the card's edge is not opaque, the world is drawn.
  card.node.Stretch({0, -32, 0, -32});
  Capture();
  EXPECT_GT(Graphics::DrawCalls(), 1);
  EXPECT_THAT(picture->At({60, 100}), Shows(green));
}

// Two dimmers over one another dim as one, but for where something between them is seen.
TEST_F(RenderTest, StackedDimmersLookAsTheyWouldDrawnOneAfterTheOther) {
  camera.backgroundColor = white;
  Node& canvas = Put<Canvas>().node;
  const auto image = [&](const std::string& name, Color color) -> Image& {
    auto& made = canvas.AddChild(name).Add<Image>();
    made.color = color;
    return made;
  };
  image("Under", black.WithAlpha(0.5f)).node.Stretch();
  Image& card = image("Card", blue);
  card.node.SetSize({200, 200});
  Image& glass = image("Glass", red.WithAlpha(0.5f));
  glass.node.SetSize({40, 40});
  glass.node.SetLocalPosition({-200, 300, 0});
  Image& top = image("Over", Grey(0.5f).WithAlpha(0.5f));
  top.node.Stretch();
  Capture();
  // White, halved to 0.5, then half of 0.5 grey over it.
  EXPECT_THAT(picture->At({5, 100}), Shows(Grey(0.5f)));
  EXPECT_THAT(picture->At({115, 100}), Shows(Grey(0.5f)));
  EXPECT_THAT(picture->At({60, 100}), Shows(Color{0.25f, 0.25f, 0.75f}));
  // The glass over the dimmed white, under the grey.
  EXPECT_THAT(picture->At({10, 175}), Shows(Color{0.625f, 0.375f, 0.375f}));

  // A top layer this close to opaque must hide the card and the glass alike.
  top.color = Grey(0.5f).WithAlpha(0.999f);
  card.color.a = 0.999f;
  Capture();
  EXPECT_THAT(picture->At({60, 100}), Shows(Grey(0.5f)));
  EXPECT_THAT(picture->At({10, 175}), Shows(Grey(0.5f)));
}

// In the UI too, a picture drawn at less than half its size is averaged.
TEST_F(RenderTest, PicturesInTheUiDrawnSmallAreAveraged) {
  const auto stripes = std::make_shared<Texture>(Pixels(64), white);
  for (int x = 0; x < 64; x += 4) Fill(*stripes, {{x, 0}, {x + 1, 64}}, black);
  auto& image = Put<Canvas>().node.AddChild("Stripes").Add<Image>();
  image.sprite = MakeSprite(stripes);
  image.node.SetSize({64, 64});  // 16 pixels on the screen
  Capture();
  // Each pixel spans four texels, one of them black. The image covers columns 52 to 67; two at
  // either end are left out, where its edge could take part.
  for (int x = 54; x < 66; ++x) EXPECT_THAT(picture->At({x, 100}), Shows(Grey(0.75f)));
}

// What the UI draws before its first change since the last frame is laid over the world from a
// picture of it, for as long as that stays as it was, when that costs less than drawing it.
TEST_F(RenderTest, UiThatIsAsBeforeComesFromItsPicturesAndWhatMovesIsDrawnBetweenThem) {
  auto& scenery = PutSprite(Halves(red, green));
  Node& canvas = Put<Canvas>().node;
  auto& card = canvas.AddChild("Card").Add<Image>();
  card.node.Stretch();
  card.color = white.WithAlpha(0.5f);
  const auto frame = std::make_shared<Texture>(Pixels(64), white);
  Fill(*frame, {Pixels(4), Pixels(60)}, Color::clear);
  auto& rim = canvas.AddChild("Rim").Add<Image>();
  rim.sprite = MakeSprite(frame);
  rim.node.Stretch();
  // Each too small to be a cover: an icon, a veil over it and a badge beside it, at 4 units a
  // pixel.
  const auto icons = std::make_shared<Texture>(Pixels(16), blue);
  auto& icon = canvas.AddChild("Icon").Add<Image>();
  icon.sprite = MakeSprite(icons);
  icon.node.SetSize({40, 40});
  icon.node.SetLocalPosition({0, 250, 0});
  auto& veil = canvas.AddChild("Veil").Add<Image>();
  veil.color = red.WithAlpha(0.5f);
  veil.node.SetSize({80, 80});
  veil.node.SetLocalPosition({0, 250, 0});
  auto& badge = canvas.AddChild("Badge").Add<Image>();
  badge.node.SetSize({40, 40});
  badge.node.SetLocalPosition({-160, 250, 0});
  // At 4 units a pixel the icon's centre is at (60, 162.5) and the badge's at (20, 162.5). The
  // icon is 10 pixels wide and later moves by 4 pixels in all, so the pixel at 61 stays inside it.
  const Pixels atIcon{61, 162}, atBadge{20, 162};
  // The change is applied again before each of the frames, so a change that moves something keeps
  // it moving, while one that sets a fixed value has an effect in the first frame alone.
  const auto redrawsFor = [&](const std::function<void()>& change, int frames = 1) {
    const int before = Renderer::uiRedraws;
    for (int k = 0; k < frames; ++k) {
      change();
      Capture();
    }
    return Renderer::uiRedraws - before;
  };
  const auto still = [] {};
  EXPECT_EQ(redrawsFor(still), 0) << "new UI is drawn as it is";
  const TexturePtr direct = picture;
  EXPECT_EQ(redrawsFor(still), 0) << "and so for a second frame, to see that it stands still";
  EXPECT_EQ(redrawsFor(still), 1);
  EXPECT_EQ(redrawsFor(still, 40), 0);
  EXPECT_EQ(PixelsApart(*picture, *direct), 0);

  // The world under it goes on moving.
  EXPECT_EQ(redrawsFor([&] { scenery.node.SetPosition({-3, 0, 0}); }), 0);
  EXPECT_THAT(At(-3.5f, 0), Shows(Color{1, 0.5f, 0.5f}));
  // A part that keeps changing is drawn between the pictures, under the veil drawn after it.
  const auto moveIcon = [&](float by) {
    return [&icon, by] { icon.node.SetLocalPosition(icon.node.LocalPosition() + Vec3(by, 0, 0)); };
  };
  EXPECT_EQ(redrawsFor(moveIcon(4)), 1);
  EXPECT_EQ(redrawsFor(moveIcon(4), 3), 0);
  EXPECT_THAT(picture->At(atIcon), Shows(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(picture->At(atBadge), Shows(white));
  // Editing the icon's pixels costs no redraw while it is drawn on its own between the pictures;
  // under the half red veil it turns from (0.5, 0, 0.5) to (0.5, 0.5, 0).
  EXPECT_EQ(redrawsFor([&] { Fill(*icons, {Pixels(0), Pixels(16)}, green); }), 0);
  EXPECT_THAT(picture->At(atIcon), Shows(Color{0.5f, 0.5f, 0}));
  EXPECT_THAT(At(-3.5f, 0), Shows(Color{1, 0.5f, 0.5f}));
  // Moved onto the badge, which is drawn after it, it goes under the badge; and back under the
  // veil.
  EXPECT_EQ(redrawsFor([&] { icon.node.SetLocalPosition({-160, 250, 0}); }), 1);
  EXPECT_THAT(picture->At(atBadge), Shows(white));
  EXPECT_EQ(redrawsFor([&] { icon.node.SetLocalPosition({0, 250, 0}); }), 1);
  EXPECT_THAT(picture->At(atIcon), Shows(Color{0.5f, 0.5f, 0}));
  EXPECT_THAT(picture->At(atBadge), Shows(white));
  // Once it has stood still for half a second, it comes from the picture again.
  EXPECT_EQ(redrawsFor(still, 40), 1);
  EXPECT_THAT(picture->At(atIcon), Shows(Color{0.5f, 0.5f, 0}));

  // A change at the start: all that lies over it comes from the picture over it.
  EXPECT_EQ(redrawsFor([&] { card.color.a = 0.25f; }), 1);
  EXPECT_THAT(At(-3.5f, 0), Shows(Color{1, 0.25f, 0.25f}));
  EXPECT_THAT(picture->At(atIcon), Shows(Color{0.5f, 0.5f, 0}));
  // Ten frames are too few for the card to count as standing still, so it is still drawn directly;
  // the forty after them bring the one redraw.
  EXPECT_EQ(redrawsFor([&] { card.color.a = 0.5f; }, 10), 0);
  EXPECT_THAT(At(-3.5f, 0), Shows(Color{1, 0.5f, 0.5f}));
  EXPECT_EQ(redrawsFor(still, 40), 1);
  EXPECT_THAT(At(-3.5f, 0), Shows(Color{1, 0.5f, 0.5f}));
  EXPECT_THAT(picture->At(atBadge), Shows(white));

  // UI that paints fewer pixels than lie around it costs less to draw than its picture would.
  const auto shrink = [&] {
    rim.node.SetSize({40, 40});
    card.node.SetSize({40, 40});
  };
  EXPECT_EQ(redrawsFor(shrink), 0);
  EXPECT_EQ(redrawsFor(still, 40), 0);
  EXPECT_THAT(picture->At(atIcon), Shows(Color{0.5f, 0.5f, 0}));
  EXPECT_THAT(picture->At({5, 100}), Shows(blue));
}

// The world is drawn at a quarter of the size and enlarged, the UI is not. The mask is 22 pixels
// wide, from 49 to 71, and the image covers rows 95 to 104, so the red must end sharply at column
// 71 and row 105.
TEST_F(RenderTest, TheUiLiesOverTheWorldClippedAndAtFullResolution) {
  Graphics::resolutionScale = 0.25f;
  PutMesh(cube, {0.1f, 6, 0}, Unlit(green));
  Node& mask = Put<Canvas>().node.AddChild("Mask");
  mask.Add<RectMask>();
  mask.SetSize({88, 88});
  auto& image = mask.AddChild("Image").Add<Image>();
  image.node.SetSize({400, 40});
  image.color = red;
  Capture();
  EXPECT_THAT(picture->At({70, 104}), Shows(red));
  EXPECT_THAT(picture->At({71, 104}), Shows(blue));
  EXPECT_THAT(picture->At({70, 105}), Shows(blue));
  EXPECT_THAT(At(0, 6), Shows(green));
  // The cube's edge is at x = 1.1. At full size this point would be plain blue; the enlarged world
  // gives a mixture here, which shows that the scale took effect.
  EXPECT_THAT(At(1.15f, 6), testing::Not(testing::AnyOf(Shows(green), Shows(blue))));
}

// The camera looks along the x axis, so z runs across the screen. A particle lying flat in the xy
// plane would be seen edge-on and miss the point at z = 0.3. The one in the UI is 10 pixels wide
// and adds its green to the blue, and at z = 1, 10 pixels from the middle, it has ended.
TEST_F(RenderTest, ParticlesFaceTheCameraOrLieInTheUi) {
  camera.node.SetPosition({10, 0, 0});
  camera.node.LookAt(Vec3(0));
  auto& inWorld = Put<ParticleSystem>({0, 5, 0});
  inWorld.startColor = red;
  inWorld.Emit(1);
  auto& inUi = Put<Canvas>().node.AddChild("Sparks").Add<ParticleSystem>();
  inUi.startColor = green;
  inUi.startSize = {40, 40};
  inUi.blending = Blending::Additive;
  inUi.Emit(1);
  Capture();
  EXPECT_THAT(At(0, 5, 0.3f), Shows(red));
  EXPECT_THAT(At(0, 0), Shows(Color{0, 1, 1}));
  EXPECT_THAT(At(0, 0, 1), Shows(blue));
}

// The same point tells both texts apart: the single letter's stroke covers it, while the gap
// between two letters falls there once the longer text is centred anew.
TEST_F(RenderTest, AWorldTextIsCentredAndFollowsItsChanges) {
  auto& text = Put<TextMesh>({2, 3, 0});
  text.size = 5;
  text.color = red;
  text.text = "I";
  Capture();
  EXPECT_THAT(At(2, 3), Shows(red));
  text.text = "I I";
  Capture();
  EXPECT_THAT(At(2, 3), Shows(blue));
}

TEST_F(RenderTest, TheWindowGetsThePictureAtItsOriginWithBlackAround) {
  host.drawsFrames = true;
  PutSprite(Halves(red, green));
  const auto windowAt = [](Pixels point) {
    Texture pixel({1, 1});
    // Framebuffer 0 is the window itself, and OpenGL counts its rows from the bottom, as the
    // pictures here do.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(point.x, point.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.Edit().data());
    return pixel.At({0, 0});
  };
  for (const float scale : {1.f, 0.5f}) {
    Graphics::resolutionScale = scale;
    const Pixels centre = host.screenSize / 2;
    Step();
    EXPECT_THAT(windowAt(centre + 10), Shows(green));
    // Shifted by (20, 5), the window's pixel (70, 110) shows the picture's (50, 105), left of the
    // seam and so red. The picture's corner is now at (20, 5), and the column before it and the
    // row below it are black.
    Graphics::DrawToWindow({20, 5});
    EXPECT_THAT(windowAt(centre + 10), Shows(red));
    EXPECT_THAT(windowAt({20, 5}), Shows(blue));
    EXPECT_THAT(windowAt({19, 50}), Shows(black));
    EXPECT_THAT(windowAt({50, 4}), Shows(black));
    // A capture after drawing to the window must still be right, and no OpenGL error may be left
    // over from either.
    Capture();
    EXPECT_THAT(At(1, 0), Shows(green));
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    // Doubled for the second round, where the world is drawn at half scale. The same offsets of 10
    // and 20 pixels then stand for half as many units and still fall on the same sides of the
    // seam.
    host.screenSize *= 2;
  }
}

}  // namespace
}  // namespace nutmeg::test

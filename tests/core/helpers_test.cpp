/*
 * Exercises the static helpers for nodes, texts, colours, sprites, animators, dates and enums, and
 * the jump and curve arithmetic. Most tests share a fixture with one text on its own node: they
 * call a helper, let frames pass with RunFor or Step, then read the node or the diary. Callbacks
 * made by Note write to that diary and Heard empties it, so a check covers just the time since the
 * last Heard. The enum, palette and motion tests work on plain values and do without the fixture.
 */
#include <limits>

#include "core/helpers/animator_extend.h"
#include "core/helpers/color_extend.h"
#include "core/helpers/colors.h"
#include "core/helpers/date_time_converter.h"
#include "core/helpers/enum_extend.h"
#include "core/helpers/graphic_extend.h"
#include "core/helpers/movement_extend.h"
#include "core/helpers/shape_transform.h"
#include "core/helpers/sprite_renderer_extend.h"
#include "core/helpers/text_extend.h"
#include "core/helpers/transform_extend.h"
#include "core/state/game_state.h"
#include "core_test.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object_pool.h"

namespace nutmeg::core {
namespace {

using Transform = TransformExtend;

constexpr Color red{1, 0, 0, 1};

class HelperTest : public CoreTest {
 protected:
  Text& text = Make<Text>();
  // Declared after `text`, because members are initialised in that order and this one reads
  // `text`.
  Node& node = text.node;
};

TEST_F(HelperTest, AccessorsTellLocalFromWorld) {
  node.SetLocalPosition({10, 20, 30});
  Node& child = node.AddChild("Child");
  // SetX is given a world position: with the parent at x 10, world 11 means local 1. The next two
  // calls work in local axes, so y becomes 20 + 2 and z becomes 30 + 3.
  Transform::SetX(child, 11);
  Transform::SetLocalY(child, 2);
  Transform::AddLocalZ(child, 3);
  EXPECT_VEC_NEAR(child.Position(), Vec3(11, 22, 33), 1e-5f);

  // The same rotation reads differently through the two getters: GetLocalRotation folds 270 to
  // -90, while the 2D getter gives back 270. A half turn is the edge of the fold and stays 180,
  // not -180.
  Transform::SetLocalRotation2D(child, 270);
  EXPECT_EQ(Transform::GetLocalRotation(child).z, -90);
  EXPECT_EQ(Transform::GetLocalRotation2D(child), 270);
  Transform::SetLocalRotation2D(child, 180);
  EXPECT_EQ(Transform::GetLocalRotation(child).z, 180);
}

TEST_F(HelperTest, ChildrenAreLayeredPlacedAndRecycled) {
  const Template flag("Flag", [](Node& pole) { pole.AddChild("Cloth"); });
  for (int i = 0; i < 3; ++i) ObjectPool::Spawn(flag, node, Vec3(i + 1, 0, 0));
  Transform::SetLayer(node, 5);
  // The layer has to reach the grandchildren too, here the cloth under the third flag.
  EXPECT_EQ(node.Child(2).Child(0).layer, 5);

  auto& shape = Make<ShapeTransform>();
  shape.posList = Transform::GetChilds(node);
  // The null entry is skipped but still uses up its place, so the second node takes the second
  // position, x 2, where the second flag was spawned.
  const Ref<Node> placed[] = {nullptr, shape.node};
  shape.SetChildPos(placed);
  EXPECT_EQ(shape.node.LocalPosition(), Vec3(2, 0, 0));

  EXPECT_EQ(Transform::ClearChild(node).ChildCount(), 0);
  // Clearing hands pooled children back to their pool instead of destroying them, so all three
  // flags wait there.
  EXPECT_EQ(ObjectPool::CountWaiting(flag), 3);
}

TEST_F(HelperTest, APulseReplacesOtherTweensAndComesBack) {
  // This tween heads for 9 and has no delay. Were it still running, the scale would have left 1 by
  // the first check, which falls within the 0.5 second delay of the second pulse.
  Transform::DoScale(node, 1, 9, 9, 0, true);
  Transform::DoScale(node, 1, 1.2f, 1, 0.5f, true);
  RunFor(0.45f);
  EXPECT_EQ(node.LocalScale().x, 1);
  RunFor(0.4f);
  EXPECT_NEAR(node.LocalScale().x, 1.2f, 0.02f);
  RunFor(0.7f);
  EXPECT_EQ(node.LocalScale().x, 1);

  // Without the pulse flag the scale stays at its goal. It is there after 0.4 seconds, although
  // the numbers passed include 1 and 5.
  Transform::DoScale(node, 1, 2, 1, 5, false);
  RunFor(0.4f);
  EXPECT_EQ(node.LocalScale().x, 2);
}

TEST_F(HelperTest, PresetsTakeTheirTimeAndEndInPlace) {
  // `position` and `angle` say where the node must rest once the callback has come. Cases that
  // leave them out must end at zero, so a shake or spin may leave no offset behind.
  struct Case {
    std::string name;
    std::function<void(Action)> start;
    float seconds;
    Vec3 position{0};
    float angle = 0;
  };
  // `seconds` isn't always the sum of the times passed. The jump needs 1.5 for 0.5 and 3, the spin
  // 1 for 0.5 and 2, and the turn 1.2 although it is given 1 and 0.5.
  const Case cases[] = {
      {"there",
       [&](Action done) { Transform::DoMoveZ(node, 1, 5, 1, 0.5f, false, done); },
       1.5f,
       {0, 0, 5}},
      {"back",
       [&](Action done) { Transform::DoMoveZ(node, 1, 5, 1, 0.5f, true, done); },
       1.5f,
       {0, 0, 1}},
      {"turn", [&](Action done) { Transform::DoRotateZ(node, 90, 1, 0.5f, done); }, 1.2f, {}, 90},
      {"shake", [&](Action done) { Transform::DoShakeScreen(node, 1, 3, 0.5f, done); }, 1.5f},
      {"spin", [&](Action done) { Transform::DoRotate(node, 0.5f, 2, done, true); }, 1},
      {"jump",
       [&](Action done) { Transform::DoJump(node, 0.5f, 3, 2, done, true); },
       1.5f,
       {0, 2, 0}},
      {"slide", [&](Action done) { GraphicExtend::DoMoveY(text, 7, 1, done); }, 1, {0, 7, 0}},
      {"rise",
       [&](Action done) { GraphicExtend::DOOffsetY(text, 7, 1, 0.5f, done); },
       1.5f,
       {0, 7, 0}},
      {"pop", [&](Action done) { GraphicExtend::DOScaleInOut(text, 2, done); }, 2},
      {"tint", [&](Action done) { ColorExtend::DoColor(text, red, red, 0.5f, 0.25f, {}, done); },
       1.25f},
      {"type", [&](Action done) { TextExtend::DOText(text, "", "Goal", 1, 0.5f, "", done); }, 1.5f},
  };
  for (const Case& preset : cases) {
    SCOPED_TRACE(preset.name);
    // The cases share one node, so each has to start from rest or it would inherit the end of the
    // one before.
    node.SetLocalPosition(Vec3(0));
    node.SetLocalEuler(Vec3(0));
    preset.start(Note("done"));
    // The callback must fall in a window of 0.12 seconds around the stated time: silence up to
    // 0.06 before it, then exactly one line by 0.06 after it.
    RunFor(preset.seconds - 0.06f);
    EXPECT_EQ(Heard(), Lines{});
    RunFor(0.12f);
    EXPECT_EQ(Heard(), Lines{"done"});
    EXPECT_VEC_NEAR(node.LocalPosition(), preset.position, 1e-4f);
    EXPECT_NEAR(DeltaAngle(node.LocalEuler().z, preset.angle), 0, 1e-3f);
  }
  EXPECT_EQ(text.text, "Goal");
}

TEST_F(HelperTest, PresetsSurviveAMissingNode) {
  Transform::DoScale(nullptr, 1, 2, 1, 0, true);
  Transform::DoMoveZ(nullptr, 0, 1, 1, 0, true);
  Transform::DoRotateZ(nullptr, 90, 1, 0);
  Transform::DoRotate(nullptr, 1, 1, {}, true);
  Transform::DoJump(nullptr, 1, 1, 1, {}, true);
  // Five calls get a null node and none may crash, but just three messages carry this prefix.
  // Logged doesn't consume what it counts, so the DoMoveZ message is found again below.
  EXPECT_EQ(Logged("[TransformExtend] "), 3);
  EXPECT_EQ(Logged("[TransformExtend] DoMoveZ:  NULL"), 1);
}

TEST_F(HelperTest, FadingInIgnoresTheTimeScaleButFadingBackDoesNot) {
  Time::SetScale(0);
  GraphicExtend::DOFadeInOut(text, 0.2f, 0.3f, 0.2f, 0.1f, 0.9f, 0.1f, true, Note("faded"));
  GraphicExtend::DOScale(text, 0.2f, 0, 2, 0, Note("scaled"));
  // The starting alpha is applied by the call itself, before a frame has run.
  EXPECT_EQ(text.color.a, 0.1f);
  RunFor(2);
  EXPECT_EQ(text.color.a, 0.9f);
  // With time stopped, the fade in and the scaling have both finished, but the fade's callback
  // waits for the way back, which begins to move once the scale is 1 again.
  EXPECT_EQ(Heard(), Lines{"scaled"});
  Time::SetScale(1);
  RunFor(0.55f);
  EXPECT_EQ(text.color.a, 0.1f);
  EXPECT_EQ(Heard(), Lines{"faded"});
}

TEST_F(HelperTest, ACountChoosesItsTimeAndShowsEachNumberOnce) {
  // The time of -1 asks the helper to choose: counting to 10 takes 0.25 seconds, to 50 takes 0.5,
  // and the largest int takes 1.5.
  for (const auto& [end, seconds] :
       {std::pair{10, 0.25f}, {50, 0.5f}, {std::numeric_limits<int>::max(), 1.5f}}) {
    std::vector<int> shown;
    TextExtend::DOText(
        text, 0, end, -1, 0, "+{0}", [&](int value) { shown.push_back(value); }, Note("done"));
    RunFor(seconds - 0.04f);
    EXPECT_EQ(Heard(), Lines{});
    RunFor(0.14f);
    EXPECT_EQ(Heard(), Lines{"done"});
    EXPECT_EQ(text.text, "+" + std::to_string(end));
    // About 0.1 seconds after the end, the text is still enlarged by the pulse that follows the
    // count.
    EXPECT_GT(node.LocalScale().x, 1.01f);
    EXPECT_GT(shown.size(), 5u);
    // Looks for a neighbour pair whose first value is greater than or equal to the second. Finding
    // none proves that the numbers strictly rise, so nothing is shown twice and the largest int
    // doesn't wrap to a negative.
    EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end(), std::greater_equal()), shown.end());
  }
}

TEST_F(HelperTest, ANewCountReplacesTheOneOnTheSameTextOnly) {
  TextExtend::DOText(Make<Text>(), 0, 100, 1, 0, "{0}", {}, Note("other"));
  TextExtend::DOText(text, 0, 100, 1, 0, "{0}", {}, Note("first"));
  RunFor(0.2f);
  TextExtend::DOText(text, 5, 7, 0.2f, 0, "{0}", {}, Note("second"));
  RunFor(2);
  // "first" never reports because its count was replaced. "second" ends at 0.2 + 0.2 = 0.4
  // seconds, ahead of the one on the other text, which runs its full second.
  EXPECT_EQ(Heard(), (Lines{"second", "other"}));
  EXPECT_EQ(text.text, "7");
}

TEST_F(HelperTest, ColoursBecomeText) {
  // Channels are clamped and rounded: 2 gives FF, 0.5 gives 80 and -1 gives 00. The alpha comes
  // from the second argument, 10 or 0A, and not from the colour.
  EXPECT_EQ(ColorExtend::ConverterColor({2, 0.5f, -1, 0}, 10), "FF80000A");
  EXPECT_EQ(ColorExtend::ConvertStringColor("x", red.WithAlpha(0)), "<color=#FF0000FF>x</color>");
  // A channel that isn't a number yields this fixed text and one log message.
  EXPECT_EQ(ColorExtend::ConverterColor({std::nanf(""), 0, 0}, 255), "#BE0A00");
  EXPECT_EQ(Logged("RGBConverter: "), 1);
  // Integer alphas count in 255ths, so 51 is 0.2. A negative one gives full alpha, not zero.
  EXPECT_EQ(ColorExtend::SetAlpha(Color::clear, -1).a, 1);
  EXPECT_EQ(ColorExtend::SetAlpha(red, 51), red.WithAlpha(0.2f));
}

TEST_F(HelperTest, OnlySettingAMeshsColourReachesThoseThatShareItsMaterial) {
  auto &one = Make<MeshRenderer>(), &other = Make<MeshRenderer>();
  one.sharedMaterial = other.sharedMaterial = std::make_shared<Material>();
  ColorExtend::SetColor(one, red);
  EXPECT_EQ(ColorExtend::SetAlpha(one, 0.5f), red.WithAlpha(0.5f));
  // The gradient runs backwards, from 1 to 0: the call returns its white end and the mesh finishes
  // black. The other mesh stays red, so by then `one` has a material of its own.
  EXPECT_EQ(ColorExtend::DOColor(one, Gradient::Between(Color::black, Color::white), 1, 1, 0),
            Color::white);
  RunFor(1.1f);
  EXPECT_EQ(one.sharedMaterial->color, Color::black);
  EXPECT_EQ(other.sharedMaterial->color, red);
}

TEST_F(HelperTest, SizingASpriteChoosesItsDrawMode) {
  auto& sprite = Make<SpriteRenderer>();
  SpriteRendererExtend::SetSizeY(sprite, 2);
  EXPECT_EQ(sprite.drawMode, SpriteDrawMode::Tiled);
  SpriteRendererExtend::SetSize(sprite, 3, 4);
  // Changing the width alone keeps the height of 4 from the call before.
  SpriteRendererExtend::SetSizeX(sprite, 5);
  EXPECT_EQ(sprite.drawMode, SpriteDrawMode::Sliced);
  EXPECT_EQ(sprite.size, Vec2(5, 4));
}

TEST_F(HelperTest, AHiddenAnimatorGetsNoTrigger) {
  auto& animator = node.Add<Animator>();
  animator.states = std::make_shared<const std::vector<AnimatorState>>(
      std::vector<AnimatorState>{{.name = "Normal"}, {.name = "Pressed"}});
  node.SetActive(false);
  AnimatorExtend::SetTrigger(&animator, AnimatorBase::Pressed);
  AnimatorExtend::SetTrigger(nullptr, AnimatorBase::Pressed);
  // The trigger sent while hidden must be lost, not saved up: after showing the node, a frame
  // still leaves it in "Normal".
  node.SetActive(true);
  Step();
  EXPECT_EQ(animator.StateName(), "Normal");
  AnimatorExtend::SetTrigger(&animator, AnimatorBase::Pressed);
  Step();
  EXPECT_EQ(animator.StateName(), "Pressed");
}

TEST_F(HelperTest, CountdownsDropDaysAndEmptyHours) {
  // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, and the day is dropped. 86405
  // leaves no hours once its day is gone, so they are omitted. Fractions are cut off, and a time
  // that is now or past gives an empty text.
  for (const auto& [seconds, expected] :
       {std::pair{93784., "02:03:04"}, {59.9, "00:59"}, {86405, "00:05"}, {0, ""}, {-5, ""}}) {
    EXPECT_EQ(DateTimeConverter::ToCountDown(Time::LocalNow().AddSeconds(seconds)), expected);
  }
  EXPECT_EQ(DateTimeConverter::ToDateTime("2026-03-09 17:05:00"),
            DateTime::From({2026, 3, 9, 17, 5}));
  // Text that can't be parsed gives a default DateTime and doesn't throw.
  EXPECT_EQ(DateTimeConverter::ToDateTime("soon"), DateTime());
}

TEST(Values, EnumsAreFoundByNameInAnyCase) {
  EXPECT_EQ(EnumExtend::ToEnum<GameState>("waitGAMEover"), GameState::WaitGameOver);
  // The whole name has to match, so the beginning of a valid one throws.
  EXPECT_THROW(EnumExtend::ToEnum<GameState>("Wait"), std::invalid_argument);
}

TEST(Values, AnEmptyPaletteHasItsDefault) {
  Colors palette;
  EXPECT_THAT(palette.List(), testing::ElementsAre(palette.defaultColor));
}

TEST(Motion, JumpsPeakAndLandWhereAsked) {
  const JumpData vertical = MovementExtend::CalculateJumpData(2, 0, 1);
  // A start speed of 8 against a gravity of 16 peaks at 64 / 32 = 2 and is back at height 0 after
  // 2 * 8 / 16 = 1 second.
  EXPECT_FLOAT_EQ(vertical.gravity, -16);
  EXPECT_FLOAT_EQ(vertical.initialVelocity, 8);

  const Vec3 start{1, 1, 0}, end{0, 0.5f, 6};
  const JumpData3D jump = MovementExtend::CalculateJumpData(start, end, {-3, 3, 0}, 2);
  // GetPositionAtTime returns an offset, so the start must be added. The x check below compares
  // the offset itself with -3.
  EXPECT_VEC_NEAR(start + JumpDataExtend::GetPositionAtTime(jump, 2), end, 1e-4f);
  EXPECT_FLOAT_EQ(jump.gravity.y, -2);
  // A peak of 0 on an axis means steady motion along it, without gravity.
  EXPECT_EQ(jump.gravity.z, 0);
  // The moment when the speed along x is zero, which is where x turns back.
  const float turningTime = -jump.initialVelocity.x / jump.gravity.x;
  EXPECT_NEAR(JumpDataExtend::GetPositionAtTime(jump, turningTime).x, -3, 1e-4f);
}

TEST(Motion, TheQuadraticVelocityIsTheCurvesSlope) {
  const Vec3 p[] = {{0, 0, 0}, {1, 4, 0}, {5, 0, 2}};
  const auto at = [&](float t) { return MovementExtend::CalculateBezier(t, p); };
  const auto velocity = [&](float t) {
    return MovementExtend::CalculateQuadraticVelocity(t, p[0], p[1], p[2]);
  };
  // For a quadratic, the slope between two points equals the velocity midway between them, so the
  // tolerance covers just float rounding.
  EXPECT_VEC_NEAR(velocity(0.3f), (at(0.4f) - at(0.2f)) / 0.2f, 1e-4f);
  // Times past the end are clamped to 1.
  EXPECT_EQ(velocity(1.5f), velocity(1));
  // With five points and only the middle one set to 1, the value is 6 * 0.5^2 * 0.5^2 = 0.375.
  EXPECT_FLOAT_EQ(MovementExtend::CalculateBezier(0.5f, std::vector{0.f, 0.f, 1.f, 0.f, 0.f}),
                  0.375f);
  EXPECT_EQ(MovementExtend::CalculateBezier(0.5f, std::vector<float>{}), 0);
}

}  // namespace
}  // namespace nutmeg::core

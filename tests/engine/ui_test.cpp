/*
 * Drives a canvas with simulated pointers and screen sizes and checks what is hit, what is heard
 * and what is drawn. Positions are mostly given in UI units from the middle of the canvas and
 * turned into screen points, while buttons write their names into one list as they are clicked.
 * Drawing goes into a draw list whose vertices are measured directly. The scroll tests reuse all
 * this with a long column of buttons and also let time run after the release.
 */
#include <gmock/gmock.h>

#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace nutmeg::test {
namespace {

using testing::ElementsAre;

Node& Box(Node& parent, Vec2 size, Vec2 position = Vec2(0)) {
  Node& node = parent.AddChild("Box");
  node.SetSize(size);
  node.SetAnchoredPosition(position);
  return node;
}

class UiTest : public EngineTest {
 protected:
  /// The screen point of a point in UI units.
  Vec2 At(float x, float y) const { return canvas.WorldToScreen({x, y, 0}); }

  /// A button that writes `name` into `heard` at each click.
  Button& AddButton(Node& node, std::string name) {
    auto& button = node.Add<Button>();
    button.onClick.Add(button, [this, name] { heard.push_back(name); });
    return button;
  }

  // Refills the shared list, so a test may read it afterwards without drawing again.
  const DrawList& Draw() {
    list.Clear();
    canvas.Draw(list);
    return list;
  }

  /// Around everything that is drawn.
  Rect DrawnBounds() {
    Vec2 low(1e9f), high(-1e9f);
    for (const FlatVertex& vertex : Draw().Vertices()) {
      low = glm::min(low, Vec2(vertex.position));
      high = glm::max(high, Vec2(vertex.position));
    }
    return {low, high - low};
  }

  float DrawnArea() {
    const auto vertices = Draw().Vertices();
    float area = 0;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
      const Vec3 corner = vertices[i].position;
      area += glm::length(
          glm::cross(vertices[i + 1].position - corner, vertices[i + 2].position - corner));
    }
    return area / 2;
  }

  Canvas& canvas = Make<Canvas>();
  Node& top = canvas.node;
  DrawList list;
  std::vector<std::string> heard;
};

TEST_F(UiTest, TheCanvasFollowsTheScreenAndProjectsAsItConverts) {
  EXPECT_VEC_NEAR(top.Size(), Vec2(480, 853.33f), 0.01f);
  host.screenSize = {1080, 2400};
  Step();
  EXPECT_VEC_NEAR(top.Size(), Vec2(480, 1066.67f), 0.01f);
  EXPECT_VEC_NEAR(canvas.ScreenToWorld({1080, 0}), Vec2(240, -533.33f), 0.01f);

  // As far behind the canvas as the eye is before it, so everything shows at half its size: (200,
  // -100) appears at (100, -50).
  const Vec3 deep(200, -100, Canvas::viewDistance);
  const Vec4 clip = canvas.Projection() * Vec4(deep, 1);
  EXPECT_VEC_NEAR(canvas.WorldToScreen(deep), At(100, -50), 0.01f);
  EXPECT_VEC_NEAR((Vec2(clip) / clip.w + 1.f) * Vec2(540, 1200), At(100, -50), 0.01f);
  EXPECT_LT(std::abs(clip.z), clip.w);
}

TEST_F(UiTest, TheTopMostThingThatStopsThePointerWins) {
  AddButton(Box(top, Vec2(200)), "under");
  Node& panel = Box(top, Vec2(100));
  auto& group = panel.Add<CanvasGroup>();
  auto& over = AddButton(Box(panel, Vec2(100)), "over");
  auto& veil = Box(top, Vec2(100)).Add<Image>();
  const auto tapped = [&] {
    heard.clear();
    TapAt(At(0, 0));
    return heard.empty() ? "nothing" : heard[0];
  };

  EXPECT_EQ(tapped(), "over");
  // A disabled button still stops the pointer, so "under" hears nothing either.
  over.interactable = false;
  EXPECT_EQ(tapped(), "nothing");
  over.interactable = true;
  group.interactable = false;
  EXPECT_EQ(tapped(), "nothing");
  group.blocksPointer = false;
  EXPECT_EQ(tapped(), "under");
  // The image has lain on top from the start, but stops the pointer only once told to.
  veil.blocksPointer = true;
  EXPECT_EQ(tapped(), "nothing");

  Node& second = Make<Canvas>().node;
  AddButton(Box(second, Vec2(50)), "second canvas");
  EXPECT_EQ(tapped(), "second canvas");
  second.SetSiblingIndex(0);
  EXPECT_EQ(tapped(), "nothing");
}

TEST_F(UiTest, AClickNeedsPressAndReleaseOnALivingButton) {
  Node& node = Box(top, Vec2(100));
  AddButton(node, "click");
  // Leaving the button before the release, coming from outside and a pause in between each spoil
  // the click.
  Drag(At(0, 0), At(80, 0));
  Drag(At(80, 0), At(0, 0));
  PointerDown(At(0, 0));
  app->SetBackground(true);
  app->SetBackground(false);
  PointerUp();
  EXPECT_THAT(heard, ElementsAre());

  Drag(At(-40, 0), At(40, 0));
  PointerDown(At(0, 0));
  node.Destroy();
  Step();
  PointerUp();
  EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(UiTest, AHeldButtonIsDrawnSmallerWhileTimeStandsStill) {
  Node& node = Box(top, Vec2(100), {50, 0});
  node.Add<Button>().pressedScale = 0.8f;
  Box(node, Vec2(100)).Add<Image>();
  Time::SetScale(0);
  PointerDown(At(50, 0));
  RunFor(0.2f);
  // The button reaches from 0 to 100 and shrinks around its middle at 50, so 10 to 90. Only the
  // drawing shrinks; the node's scale stays 1.
  EXPECT_VEC_NEAR(DrawnBounds().Min(), Vec2(10, -40), 0.01f);
  EXPECT_EQ(node.LocalScale(), Vec3(1));
  PointerUp();
  RunFor(0.2f);
  EXPECT_VEC_NEAR(DrawnBounds().size, Vec2(100), 0.01f);
}

TEST_F(UiTest, ATriggerHearsItsEventsInOrderAndAPauseEndsThem) {
  auto& trigger = Box(top, Vec2(200)).Add<EventTrigger>();
  const auto note = [this](const char* what) {
    return [this, what](const PointerEvent&) { heard.emplace_back(what); };
  };
  trigger.onPointerDown.Add(trigger, note("down"));
  trigger.onDrag.Add(trigger, note("drag"));
  trigger.onPointerUp.Add(trigger, note("up"));
  trigger.onEndDrag.Add(trigger, note("end"));
  TapAt(At(0, 0));
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up"));

  PointerDown(At(0, 0));
  // Two units are a drag already, and the drag goes on beyond the edge at 100.
  PointerMove(At(2, 0));
  PointerMove(At(200, 0));
  // The pause brings up and end by itself, so the real release later adds nothing.
  app->SetBackground(true);
  app->SetBackground(false);
  PointerMove(At(0, 0));
  PointerUp();
  EXPECT_THAT(heard, ElementsAre("down", "drag", "drag", "up", "end"));
}

TEST_F(UiTest, ACoverTakesThePointerAndIsDrawnLast) {
  Node& game = AddButton(Box(top, Vec2(300)), "game").node;
  Node& cover = app->Cover(Template("Cover", [this](Node& node) {
    node.Add<Canvas>();
    AddButton(Box(node, Vec2(100)), "cover");
  }));
  Make<Canvas>();
  EXPECT_EQ(&Canvas::All().back()->node, &cover);
  TapAt(At(0, 0));
  // Beside the cover's button but on the game's, which must not hear it.
  TapAt(At(120, 0));
  EXPECT_FALSE(PointToPress(game));
  app->Uncover();
  TapAt(At(0, 0));
  EXPECT_THAT(heard, ElementsAre("cover", "game"));
}

TEST_F(UiTest, AFlatTiltedRowIsHitWhereItIsSeen) {
  Node& row = Box(top, {300, 100});
  row.SetLocalPosition({20, 200, 220});
  row.SetLocalEuler({0, 40, 0});
  // A depth of zero leaves the row's matrix without an inverse, so a hit cannot be found by simply
  // inverting it.
  row.SetLocalScale({0.85f, 0.85f, 0});
  Node& button = AddButton(Box(row, {80, 40}, {100, 0}), "").node;
  const auto hitAt = [&](float x, float y) {
    return HitTest(canvas.WorldToScreen(button.TransformPoint({x, y, 0})));
  };
  for (const float side : {-1.f, 1.f}) {
    // The button is 80 by 40, so its edges are at 40 and 20; one unit inside hits, one outside
    // misses.
    EXPECT_EQ(hitAt(39 * side, 19 * side), &button);
    EXPECT_EQ(hitAt(41 * side, 0), nullptr);
    EXPECT_EQ(hitAt(0, 21 * side), nullptr);
  }
  row.SetLocalScale(Vec3(0));
  EXPECT_EQ(hitAt(0, 0), nullptr);
}

TEST_F(UiTest, MasksAndGroupsGovernDrawingAndReach) {
  Node& mask = Box(top, Vec2(100));
  mask.Add<RectMask>();
  auto& group = mask.Add<CanvasGroup>();
  group.alpha = 0.5f;
  Node& half = AddButton(Box(mask, Vec2(100), {80, 0}), "half").node;
  Node& outside = AddButton(Box(mask, Vec2(100), {0, 200}), "outside").node;
  half.Add<Image>().color.a = 0.5f;
  outside.Add<Image>();

  // Six vertices are one image: the other lies wholly outside the mask and is not drawn.
  ASSERT_EQ(Draw().Vertices().size(), 6u);
  EXPECT_EQ(list.Vertices()[0].color.a, 0.25f);
  EXPECT_EQ(list.Batches()[0].clip, (Rect{Vec2(-50), Vec2(100)}));
  // On the button, which spans 30 to 130, but past the mask's edge at 50. Only the strip from 30
  // to 50 can be pressed.
  TapAt(At(80, 0));
  TapAt(At(0, 200));
  TapAt(PointToPress(half).value());
  EXPECT_THAT(heard, ElementsAre("half"));
  EXPECT_FALSE(IsOnScreen(outside) || PointToPress(outside));
  EXPECT_TRUE(IsOnScreen(half));
  group.alpha = 0;
  EXPECT_FALSE(IsOnScreen(half));
}

TEST_F(UiTest, ThePointToPressAvoidsControlsInside) {
  Node& row = AddButton(Box(top, {300, 100}), "row").node;
  Node& play = AddButton(Box(row, Vec2(60)), "play").node;
  Node& label = Box(play, Vec2(20));
  // The middle of the row belongs to play, so the point must lie beside it. The label is no
  // control, and its point presses play.
  TapAt(PointToPress(row).value());
  TapAt(PointToPress(label).value());
  EXPECT_THAT(heard, ElementsAre("row", "play"));
}

TEST_F(UiTest, AGroupKeepsOneToggleOn) {
  auto& group = top.Add<ToggleGroup>();
  const auto add = [&](float x, std::string name) -> Toggle& {
    auto& toggle = Box(top, Vec2(50), {x, 0}).Add<Toggle>();
    // Set before the toggle joins the group, which then finds only the one at 0 switched on.
    toggle.SetOnSilently(x == 0);
    toggle.group = group;
    toggle.onMark = toggle.node.AddChild("On");
    toggle.onValueChanged.Add(toggle, [=, this](bool on) { heard.push_back(name + "-+"[on]); });
    return toggle;
  };
  Toggle& a = add(0, "a");
  Toggle& b = add(100, "b");
  Step();
  EXPECT_FALSE(b.onMark->IsActive());
  TapAt(At(100, 0));
  TapAt(At(100, 0));
  EXPECT_THAT(heard, ElementsAre("a-", "b+"));
  EXPECT_TRUE(b.onMark->IsActive() && !a.onMark->IsActive());
  group.allowSwitchOff = true;
  TapAt(At(100, 0));
  EXPECT_FALSE(a.IsOn() || b.IsOn());
}

TEST_F(UiTest, ASliderFollowsThePointerOrIsOnlyShown) {
  AddButton(Box(top, Vec2(300)), "behind");
  auto& slider = Box(top, {200, 40}).Add<Slider>();
  slider.minValue = -2;
  slider.maxValue = 2;
  slider.wholeNumbers = true;
  slider.fill = slider.node.AddChild("Fill");
  slider.handle = Box(slider.node, Vec2(30));
  std::vector<float> values;
  slider.onValueChanged.Add(slider, [&](float value) { values.push_back(value); });
  // At -60 the value is -2 + 4 * 0.2 = -1.2, rounded to -1. Beyond the right end it stays 2, and a
  // move that keeps the rounded value is not reported.
  Drag(At(-60, 0), At(200, 90), 20);
  TapAt(At(45, 0));
  EXPECT_THAT(values, ElementsAre(-1, 0, 1, 2, 1));
  EXPECT_EQ(slider.fill->Size().x, 150);
  EXPECT_EQ(slider.handle->Position().x, 50);

  slider.interactable = false;
  TapAt(At(-90, 0));
  EXPECT_EQ(slider.Value(), 1);
  EXPECT_THAT(heard, ElementsAre("behind"));
}

TEST_F(UiTest, ImagesCoverWhatTheirFitAndFillSay) {
  auto& image = Box(top, {200, 100}).Add<Image>();
  image.sprite = MakeSprite(std::make_shared<Texture>(Pixels(64)));
  using enum Image::Fill;
  struct Case {
    Image::Fit fit;
    Image::Fill fill;
    float amount, area;
    Rect bounds;
  };
  // The square sprite in the 200 by 100 box makes 100 by 100 when contained and fills the box as a
  // cover. An amount of 7 counts as 1; a radial quarter is the upper right one, 50 by 50.
  const Case cases[] = {
      {Image::Fit::Contain, None, 0, 10000, {{-50, -50}, {100, 100}}},
      {Image::Fit::Cover, None, 0, 20000, {{-100, -50}, {200, 100}}},
      {Image::Fit::Stretch, Horizontal, 0.25f, 5000, {{-100, -50}, {50, 100}}},
      {Image::Fit::Stretch, Vertical, 7, 20000, {{-100, -50}, {200, 100}}},
      {Image::Fit::Contain, Radial, 0.25f, 2500, {{0, 0}, {50, 50}}},
      {Image::Fit::Contain, Radial, 0.625f, 6250, {{-50, -50}, {100, 100}}},
  };
  for (const auto& [fit, fill, amount, area, bounds] : cases) {
    image.fit = fit;
    image.fill = fill;
    image.fillAmount = amount;
    EXPECT_NEAR(DrawnArea(), area, 0.1f);
    EXPECT_VEC_NEAR(DrawnBounds().Min(), bounds.Min(), 0.01f);
    EXPECT_VEC_NEAR(DrawnBounds().Max(), bounds.Max(), 0.01f);
  }
}

TEST_F(UiTest, SlicedCornersKeepTheirSizeOrShrinkAlike) {
  auto& image = Box(top, {200, 100}).Add<Image>();
  image.sprite = std::make_shared<Sprite>(Sprite{.texture = std::make_shared<Texture>(Pixels(200)),
                                                 .rect = {Vec2(100), Vec2(100)},
                                                 .border = Edges::All(40)});
  const auto corner = [&] { return Draw().Vertices()[2].position - list.Vertices()[0].position; };
  // The border of 40 texels is drawn 20 units wide; its inner corner is at texel 100 + 40 of 200,
  // so uv 0.7.
  EXPECT_VEC_NEAR(corner(), Vec3(20, 20, 0), 1e-3f);
  EXPECT_VEC_NEAR(list.Vertices()[2].uv, Vec2(0.7f), 1e-5f);
  image.node.SetSize({200, 10});
  // Two corners of 20 do not fit into a height of 10, so each shrinks to 5, in width too.
  EXPECT_VEC_NEAR(corner(), Vec3(5, 5, 0), 1e-3f);
  EXPECT_NEAR(DrawnArea(), 2000, 0.1f);
}

TEST_F(UiTest, ATextLiesOnWholePixelsAndShowsEachChange) {
  auto& label = Box(top, {200, 50}, {10.3f, 20.7f}).Add<Text>();
  label.text = "Goal";
  ASSERT_EQ(Draw().Vertices().size(), 4 * 6u);
  for (const FlatVertex& vertex : list.Vertices()) {
    const Vec2 pixel = canvas.WorldToScreen(vertex.position);
    EXPECT_VEC_NEAR(pixel, glm::round(pixel), 0.01f);
  }
  const float width = label.PreferredSize().x;
  label.style.size *= 2;
  EXPECT_NEAR(label.PreferredSize().x, 2 * width, 0.01f);

  label.text = "<b>Go</b>";
  label.color.a = 0.5f;
  label.node.Add<DropShadow>();
  // Two letters, each drawn twice. The shadow comes first, so that the text lies over it.
  ASSERT_EQ(Draw().Vertices().size(), 2 * 2 * 6u);
  EXPECT_EQ(list.Vertices().front().color, Color::black.WithAlpha(0.2f));
  EXPECT_EQ(list.Vertices().back().color, label.color);
}

TEST_F(UiTest, NestedLayoutsSettleInOneFrame) {
  Node& column = Box(top, {200, 0});
  column.SetPivot({0.5f, 1});
  auto& rows = column.Add<VerticalLayoutGroup>();
  rows.fitToChildren = true;
  rows.spacing = 10;
  rows.padding = {.left = 4, .top = 5};
  rows.alignment = {0, 1};

  Node& line = Box(column, {100, 40});
  line.Add<HorizontalLayoutGroup>().spacing = 20;
  Box(line, Vec2(10));
  Box(line, Vec2(30)).SetLocalPosition({0, 0, 7});
  Box(column, Vec2(500)).SetActive(false);
  Node& grid = Box(column, {100, 0});
  auto& cells = grid.Add<GridLayoutGroup>();
  cells.cellSize = {50, 20};
  cells.fitToChildren = true;
  for (int i = 0; i < 3; ++i) grid.AddChild("Cell");
  Step();

  // Height: 5 + 40 + 10 + 40. The grid fits two cells of 50 in a row and needs two rows of 20; the
  // inactive box takes no room.
  EXPECT_EQ(column.Size(), Vec2(200, 95));
  // The column's left edge is -100, and the padded line starts at -96. Its boxes and spacing take
  // 60 of 100 and are centred, so the second box lies at -96 + 20 + 10 + 20 + 15 = -31. The depth
  // of 7 is left alone.
  EXPECT_EQ(line.Child(1).Position(), Vec3(-31, -25, 7));
  EXPECT_EQ(grid.Child(1).Position(), Vec3(-21, -65, 0));
  EXPECT_EQ(grid.Child(2).Position(), Vec3(-71, -85, 0));
}

/// Thirty buttons of 100 units in a viewport of 400, so the content travels from 0 to 2600.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    // Hung by its upper edge, so the anchored y is the distance scrolled from the top.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.Add<VerticalLayoutGroup>().fitToChildren = true;
    for (int i = 0; i < 30; ++i) AddButton(Box(content, {300, 100}), std::to_string(i));
    scroll.content = content;
    Step();
  }

  float Offset() const { return content.AnchoredPosition().y; }
  void Fling() { Drag(At(0, -150), At(0, 150)); }

  ScrollRect& scroll = Box(top, {300, 400}).Add<ScrollRect>();
  Node& content = Box(scroll.node, {300, 0});
};

TEST_F(ScrollTest, ADragFromAButtonScrollsAndASlipStillClicks) {
  PointerDown(At(0, -150));
  PointerMove(At(60, 50));
  // Holding still lets the speed die, so the release starts no fling.
  RunFor(0.5f);
  PointerUp();
  RunFor(0.5f);
  EXPECT_VEC_NEAR(content.AnchoredPosition(), Vec2(0, 200), 0.01f);
  // Four units are a slip, not a scroll. The press is 50 below the upper edge and the offset 200,
  // so content unit 250 lies in button 2.
  Drag(At(0, 150), At(0, 154));
  EXPECT_THAT(heard, ElementsAre("2"));
  EXPECT_NEAR(Offset(), 200, 0.01f);
}

TEST_F(ScrollTest, AFlingCoastsToAFullStopAtAnyFrameRate) {
  for (const int rate : {30, 60, 144}) {
    frameTime = 1.f / static_cast<float>(rate);
    scroll.SetNormalizedPosition({0, 1});
    // A sixth of a second at each rate, so the release speed is about the same.
    Drag(At(0, -150), At(0, 150), rate / 6);
    RunFor(1.4f);
    const float rest = Offset();
    EXPECT_NEAR(rest, 900, 150) << rate;
    Step(5);
    EXPECT_EQ(Offset(), rest) << rate;
  }
}

TEST_F(ScrollTest, APressStopsAFlingWithoutClicking) {
  Fling();
  TapAt(At(0, 0));
  const float caught = Offset();
  RunFor(0.5f);
  EXPECT_EQ(Offset(), caught);
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(ScrollTest, TheEndsHoldAsTheMovementSays) {
  using enum ScrollRect::Movement;
  scroll.inertia = false;
  // For a pull of 200 past the top, the offset while held and one second after release. The
  // elastic end gives way by 86.3 only.
  const std::tuple<ScrollRect::Movement, float, float> cases[] = {
      {Elastic, -86.3f, 0}, {Clamped, 0, 0}, {Unrestricted, -200, -200}};
  for (const auto& [movement, pulled, released] : cases) {
    scroll.movement = movement;
    PointerDown(At(0, 100));
    PointerMove(At(0, 0));
    PointerMove(At(0, -100));
    EXPECT_NEAR(Offset(), pulled, 0.1f);
    PointerUp();
    RunFor(1);
    EXPECT_NEAR(Offset(), released, 1e-3f);
  }
  scroll.movement = Elastic;
  scroll.inertia = true;
  // 0.2 above the bottom is an offset of 2080. The fling would carry it past the end at 2600,
  // where it must settle exactly.
  scroll.SetNormalizedPosition({0, 0.2f});
  EXPECT_NEAR(scroll.NormalizedPosition().y, 0.2f, 1e-4f);
  Fling();
  RunFor(1.5f);
  EXPECT_EQ(Offset(), 2600);
}

TEST_F(ScrollTest, ATweenTakesTheContentOverFromAFling) {
  Fling();
  // The tween writes the offset while the fling still has speed, and its end value must stand.
  MoveAnchored(content, Axis::Y, 100, 0.2f);
  RunFor(1);
  EXPECT_EQ(Offset(), 100);
}

}  // namespace
}  // namespace nutmeg::test

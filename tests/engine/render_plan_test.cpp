// The renderer's plans for the UI, on small lists made up by hand: which parts hide what is under
// them, and which triangles are drawn afresh and which come from pictures.

#include <gmock/gmock.h>

#include <functional>

#include "engine/render/batch/cover_plan.h"
#include "engine/render/batch/ui_picture_plan.h"

namespace nutmeg::test {
namespace {

using Cover = CoverPlan::Cover;
using Part = UiPicturePlan::Part;

/// A picture of 100 x 100 pixels, one to a unit, from the lower left.
const PixelArea screen{Pixels(0), Pixels(100)};
const PixelMapping mapping{
    {Vec4(0.02f, 0, 0, 0), Vec4(0, 0.02f, 0, 0), Vec4(0, 0, 1, 0), Vec4(-1, -1, 0, 1)}, screen};

constexpr Rect wholeUv{Vec2(0), Vec2(1)};

void AddQuad(DrawList& list, const Rect& place, Color color, const TexturePtr& texture = {},
             const Rect& uv = wholeUv, const std::optional<Rect>& clip = {},
             bool additive = false) {
  std::vector<FlatVertex> quad;
  AppendQuad(quad, place, uv, color);
  list.Add(quad, texture, Mat4(1), 1, clip, additive);
}

// The plan of one list, with a picture whose rows below 4 and from 28 up of 32 fade.
class CoverPlanTest : public testing::Test {
 protected:
  CoverPlanTest() {
    faded->halvings = 0;
    plan.coverageOf = [](const TexturePtr&, const Rect& uv) {
      const float low = uv.Min().y * 32;
      const float high = uv.Max().y * 32;
      if (low >= 4 - 1e-3f && high <= 28 + 1e-3f) return Coverage::Opaque;
      return high <= 4 || low >= 28 ? Coverage::Clear : Coverage::Mixed;
    };
  }

  const std::vector<Cover>& Plan() {
    plan.Begin();
    plan.AddCanvas(list, mapping);
    plan.Finish(std::span(&list, 1), screen);
    return plan.Covers();
  }

  CoverPlan plan;
  DrawList list;
  const TexturePtr faded = std::make_shared<Texture>(Pixels(32), Color::white);
};

TEST_F(CoverPlanTest, AnOpaqueCardCoversWhatIsDrawnBeforeItWhereItPaintsEveryPixel) {
  struct Case {
    const char* card;
    Color color;
    std::optional<Rect> clip;
    bool additive;
    PixelArea covered;  // empty: no cover
  };
  const Case cases[] = {
      {"opaque", Color::white, {}, false, {{10, 20}, {50, 60}}},
      {"clipped", Color::white, Rect{{0, 30}, {100, 100}}, false, {{10, 30}, {50, 60}}},
      {"not quite opaque", Color::white.WithAlpha(0.99f), {}, false, {}},
      {"additive", Color::white, {}, true, {}},
  };
  for (const Case& at : cases) {
    SCOPED_TRACE(at.card);
    list.Clear();
    AddQuad(list, {Vec2(0), Vec2(100)}, Color::black.WithAlpha(0.5f));
    AddQuad(list, {{10, 20}, {40, 40}}, at.color, {}, wholeUv, at.clip, at.additive);
    // Opaque, but too small to be worth drawing around: 10 x 10 of 100 x 100 pixels.
    AddQuad(list, {{60, 60}, {10, 10}}, Color::white);
    const auto& covers = Plan();
    const auto& shown = plan.ShownUnder();
    if (at.covered.IsEmpty()) {
      EXPECT_TRUE(covers.empty());
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_TRUE(shown[0].all);
      continue;
    }
    ASSERT_EQ(covers.size(), 1u);
    EXPECT_EQ(covers[0].vertex, 6) << "it hides what comes before its first triangle";
    EXPECT_TRUE(AreSame(covers[0].area, at.covered));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[1].all) << "what comes after the last cover is seen whole";
    EXPECT_FALSE(shown[0].all);
    long long seen = 0;
    for (const PixelArea& piece : shown[0].areas) {
      seen += AreaOf(piece);
      EXPECT_TRUE(Overlap(piece, at.covered).IsEmpty());
    }
    EXPECT_EQ(seen, AreaOf(screen) - AreaOf(at.covered));
  }
}

// A card sliced in three rows: its middle, and the bands of its bottom and top edges, whose outer
// halves fade. The opaque halves of the bands join the middle into one cover.
TEST_F(CoverPlanTest, TheOpaqueBandsOfARoundedCardsEdgesJoinItsMiddle) {
  const float edge = 8;
  AddQuad(list, {{10, 10}, {80, edge}}, Color::white, faded, {{0, 0}, {1, 0.25f}});
  AddQuad(list, {{10, 18}, {80, 24}}, Color::white, faded, {{0, 0.25f}, {1, 0.5f}});
  AddQuad(list, {{10, 42}, {80, edge}}, Color::white, faded, {{0, 0.75f}, {1, 0.25f}});
  const auto& covers = Plan();
  ASSERT_EQ(covers.size(), 1u);
  EXPECT_EQ(covers[0].vertex, 0) << "it starts with its first slice";
  EXPECT_TRUE(AreSame(covers[0].area, {{10, 14}, {90, 46}}))
      << covers[0].area.min.y << " to " << covers[0].area.max.y;

  // Bands that do not meet the middle are covers of their own, and a faded picture that repeats
  // is not searched for an opaque part.
  list.Clear();
  AddQuad(list, {{10, 0}, {80, edge}}, Color::white, faded, {{0, 0}, {1, 0.25f}});
  AddQuad(list, {{10, 18}, {80, 24}}, Color::white, faded, {{0, 0.25f}, {1, 0.5f}});
  ASSERT_EQ(Plan().size(), 2u);
  EXPECT_TRUE(AreSame(covers[0].area, {{10, 4}, {90, 8}}));
  EXPECT_TRUE(AreSame(covers[1].area, {{10, 18}, {90, 42}}));
  faded->repeats = true;
  list.Clear();
  AddQuad(list, {{10, 10}, {80, 30}}, Color::white, faded, {{0, 0}, {1, 0.5f}});
  EXPECT_TRUE(Plan().empty());
}

// Two dimmers over the whole screen, with a small card between them: they dim as one but around
// the card.
TEST_F(CoverPlanTest, TwoDimmersFoldIntoOneAroundWhatIsSeenBetweenThem) {
  AddQuad(list, {Vec2(0), Vec2(100)}, Color::black.WithAlpha(0.5f));
  AddQuad(list, {{40, 40}, {10, 10}}, Color{0, 0, 1, 0.5f});
  AddQuad(list, {Vec2(0), Vec2(100)}, Color::black.WithAlpha(0.5f));
  Plan();
  const auto& fold = plan.FoldedDimmers();
  ASSERT_TRUE(fold);
  EXPECT_EQ(fold->under.vertex, 0);
  EXPECT_EQ(fold->over.vertex, 12);
  EXPECT_FLOAT_EQ(fold->color.a, 0.75f);
  // Around the card, a pixel or two wider.
  const PixelArea card{Pixels(40), Pixels(50)};
  EXPECT_TRUE(AreSame(Overlap(fold->between, card), card));
  EXPECT_LE(AreaOf(fold->between), 14 * 14);

  // It is worth it only while most of the screen is left to dim once.
  list.Clear();
  AddQuad(list, {Vec2(0), Vec2(100)}, Color::black.WithAlpha(0.5f));
  AddQuad(list, {{0, 0}, {80, 80}}, Color{0, 0, 1, 0.5f});
  AddQuad(list, {Vec2(0), Vec2(100)}, Color::black.WithAlpha(0.5f));
  Plan();
  EXPECT_FALSE(plan.FoldedDimmers());
}

// One canvas: a card over the whole screen, an icon, a veil drawn over it, and a badge beside them.
class UiPicturePlanTest : public testing::Test {
 protected:
  /// Lists the canvas as it stands, and plans its frame: true when the pictures are to be drawn.
  bool Frame() {
    list.Clear();
    AddQuad(list, {Vec2(0), Vec2(100)}, Color::white.WithAlpha(0.5f));
    AddQuad(list, {icon, Vec2(10)}, Color{0, 0, 1});
    AddQuad(list, {{35, 65}, Vec2(20)}, Color{1, 0, 0, 0.5f});
    AddQuad(list, {{5, 70}, Vec2(10)}, Color::white);
    const std::span lists(&list, 1);
    const bool draws = plan.Plan(lists, std::span(&mapping, 1), screen, covers, {});
    plan.Remember(lists, screen);
    return draws;
  }
  /// The part of each quad: the card, the icon, the veil and the badge.
  std::vector<Part> Parts() const {
    std::vector<Part> parts;
    for (int vertex = 0; vertex < 24; vertex += 6) {
      EXPECT_EQ(plan.PartOf(0, vertex), plan.PartOf(0, vertex + 3));
      parts.push_back(plan.PartOf(0, vertex));
    }
    return parts;
  }
  /// How many frames until the pictures are drawn again, when `change` is made before each.
  int FramesUntilDrawn(const std::function<void()>& change = [] {}) {
    for (int frames = 1; frames <= 100; ++frames) {
      change();
      if (Frame()) return frames;
    }
    return 0;
  }

  UiPicturePlan plan;
  DrawList list;
  Vec2 icon{40, 70};
  std::vector<Cover> covers;
};

TEST_F(UiPicturePlanTest, WhatMovesIsDrawnBetweenAPictureUnderItAndOneOverIt) {
  EXPECT_EQ(FramesUntilDrawn(), 3) << "new UI, and then a frame to see that it stands still";
  EXPECT_THAT(Parts(), testing::Each(Part::Under));
  EXPECT_TRUE(plan.Under().kept);
  EXPECT_TRUE(AreSame(plan.Under().around, screen));
  EXPECT_FALSE(plan.Over().kept);
  EXPECT_EQ(FramesUntilDrawn(), 0) << "it stands still";

  // The icon moves: it is drawn afresh, under the veil, which comes after it and lies over it.
  const auto moveIcon = [&] { icon.x += 2; };
  EXPECT_EQ(FramesUntilDrawn(moveIcon), 1);
  EXPECT_THAT(Parts(), testing::ElementsAre(Part::Under, Part::Moving, Part::Over, Part::Under));
  EXPECT_TRUE(plan.DrawsByParts());
  EXPECT_FALSE(plan.Over().kept) << "the veil alone paints fewer pixels than lie around it";
  for (int frame = 0; frame < 5; ++frame) {
    moveIcon();
    EXPECT_FALSE(Frame()) << "it keeps moving within its part";
  }

  // Moved onto the badge, which is drawn after it and came from the picture under it: the badge
  // now lies over it, and the veil, apart from it, under it.
  EXPECT_EQ(FramesUntilDrawn([&] { icon = {8, 70}; }), 1);
  EXPECT_THAT(Parts(), testing::ElementsAre(Part::Under, Part::Moving, Part::Under, Part::Over));

  // Half a second after it last moved, it comes from the picture under it again.
  EXPECT_EQ(FramesUntilDrawn(), 30);
  EXPECT_THAT(Parts(), testing::Each(Part::Under));
}

TEST_F(UiPicturePlanTest, NewCoversOrBatchesDropThePicturesUntilTheUiStandsStill) {
  ASSERT_EQ(FramesUntilDrawn(), 3);
  covers.push_back({0, 0, {Pixels(0), Pixels(50)}});
  EXPECT_FALSE(Frame());
  EXPECT_TRUE(plan.Parts().empty()) << "drawn at once";
  EXPECT_EQ(FramesUntilDrawn(), 2);

  // A list that changes every frame is never kept in pictures.
  int frames = 0;
  const auto grow = [&] {
    for (int k = 0; k <= frames; ++k) AddQuad(list, {{70, 10}, Vec2(5)}, Color::white);
    ++frames;
  };
  for (int frame = 0; frame < 10; ++frame) {
    list.Clear();
    grow();
    EXPECT_FALSE(plan.Plan(std::span(&list, 1), std::span(&mapping, 1), screen, covers, {}));
    plan.Remember(std::span(&list, 1), screen);
  }
  EXPECT_TRUE(plan.Parts().empty());
}

}  // namespace
}  // namespace nutmeg::test

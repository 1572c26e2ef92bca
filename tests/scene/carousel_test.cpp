// The kit's carousels, driven by pointer events as a player would.

#include <gmock/gmock.h>

#include <cmath>

#include "engine/app/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "scene/kit/lists.h"
#include "support/engine_test.h"

namespace nutmeg::scene {
namespace {

constexpr Vec2 rowSize{400, 90};
constexpr int rowCount = 500;

/// At a window size: the carousel's sums mix world and canvas units, so they must hold at each.
class CarouselTest : public test::EngineTest, public testing::WithParamInterface<Pixels> {
 protected:
  CarouselTest() {
    host.screenSize = GetParam();
    Step();
    Build([this](Node& canvas) {
      canvas.Add<Canvas>();
      const Template row("Row", [](Node& root) {
        Label(CarouselItem(root, rowSize), "Title", "A song").Stretched();
      });
      carousel = VerticalCarousel(canvas, "Songs", row).Sized(440, 760);
      this->canvas = canvas;
    });
    for (int i = 0; i < rowCount; ++i) carousel->Add<Text>();
    carousel->UpdateLayout();
    carousel->ScrollTo(0);
    Settle();
  }

  /// Until nothing moves, and no longer than ten seconds.
  void Settle() {
    ASSERT_TRUE(RunUntil([&] { return !carousel->isChanging && !IsMoving(); }));
  }
  bool IsMoving() const { return glm::length(carousel->scrollRect->velocity) > 0.5f; }

  /// How far the current row lies from the centre, in canvas units.
  float Miss() const {
    const Node& row = *carousel->items.at(carousel->currentIndex).transform;
    const float middleOfRow = row.Position().y + (0.5f - row.Pivot().y) * row.Size().y;
    return std::abs(middleOfRow - carousel->centerTransform->Position().y);
  }

  /// Canvas units as window pixels.
  Vec2 Up(float units) const {
    return Vec2(0, units * static_cast<float>(Screen::Size().x) / canvas->Size().x);
  }
  void Drag(float units, int frames) { EngineTest::Drag(middle, middle + Up(units), frames); }
  /// A quick flick of the finger, up (positive) or down the screen.
  void Fling(float units) { Drag(units, 4); }

  const Vec2 middle = Vec2(Screen::Size()) / 2.f;
  Ref<Node> canvas;
  Ref<ui::UIScrollSnapVertical> carousel;
};

TEST_P(CarouselTest, SettlesWithOneRowCentredAfterADragAFlingOrARunPastAnEnd) {
  ASSERT_EQ(carousel->currentIndex, 0);
  EXPECT_LT(Miss(), 0.5f);

  // What each move does, and where it may leave the carousel given where it was.
  struct Move {
    const char* what;
    std::function<void()> act;
    std::function<bool(int, int)> lands;
  };
  const Move moves[] = {
      {"a slow drag of two rows", [&] { Drag(2.2f * rowSize.y, 40); },
       [](int, int after) { return after == 2; }},
      {"a fling", [&] { Fling(300); }, [](int before, int after) { return after > before + 3; }},
      {"a fling back", [&] { Fling(-250); }, [](int before, int after) { return after < before; }},
      {"a drag past the first row", [&] { Drag(-5 * rowSize.y, 30); },
       [](int, int after) { return after == 0; }},
      {"a run of flings",
       [&] {
         for (int i = 0; i < 12; ++i) Fling(400);
       },
       [](int, int after) { return after > 40; }},
      {"a press that stops a fling",
       [&] {
         Fling(400);
         Step(3);
         PointerDown(middle);
         Step(10);
         PointerUp();
       },
       [](int before, int after) { return after > before && after < before + 8; }}};
  for (const Move& move : moves) {
    SCOPED_TRACE(move.what);
    const int before = carousel->currentIndex;
    move.act();
    Settle();
    EXPECT_TRUE(move.lands(before, carousel->currentIndex))
        << before << " to " << carousel->currentIndex;
    EXPECT_LT(Miss(), 0.5f);
  }

  // Far past the last row, it comes back to it.
  carousel->ScrollTo(rowCount - 1);
  Settle();
  Drag(6 * rowSize.y, 20);
  Settle();
  EXPECT_EQ(carousel->currentIndex, rowCount - 1);
  EXPECT_LT(Miss(), 0.5f);
}

TEST_P(CarouselTest, OnlyTheRowsNearTheCentreAreShown) {
  int shown = 0;
  for (const ui::ItemRect& row : carousel->items) shown += row.child->IsActiveInScene();
  EXPECT_GT(shown, 3);
  EXPECT_LT(shown, 16);
}

// A phone, a tall phone, and a tablet.
INSTANTIATE_TEST_SUITE_P(WindowSizes, CarouselTest,
                         testing::Values(Pixels(540, 960), Pixels(1080, 2340), Pixels(768, 1024)));

class PagesTest : public test::EngineTest {
 protected:
  PagesTest() {
    Build([this](Node& canvas) {
      canvas.Add<Canvas>();
      const Template page("Page", [](Node& root) {
        Label(CarouselItem(root, {300, 200}), "Title", "A ball").Stretched();
      });
      pages = HorizontalCarousel(canvas, "Balls", page).Sized(440, 260);
    });
    for (int i = 0; i < 5; ++i) pages->Add<Text>();
    pages->UpdateLayout();
    pages->ScrollTo(0);
    pages->OnChanged.Add(*pages, [this](int index) { changes.push_back(index); });
    RunFor(1);
  }

  /// A swipe of the finger across the screen, right (positive) or left, in `frames`.
  void Swipe(float pixels, int frames) {
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;
    Drag(middle, middle + Vec2(pixels, 0), frames);
    RunFor(1.5f);
  }

  Ref<ui::UIScrollSnapHorizontal> pages;
  std::vector<int> changes;
};

TEST_F(PagesTest, ASwipeTurnsOnePageAndTheDotsFollow) {
  Swipe(-200, 4);  // Quick.
  EXPECT_EQ(pages->currentIndex, 1);
  Swipe(-60, 30);  // Slow and short: it springs back.
  EXPECT_EQ(pages->currentIndex, 1);
  Swipe(-500, 4);  // However far, one page.
  EXPECT_EQ(pages->currentIndex, 2);
  Swipe(300, 4);
  EXPECT_EQ(pages->currentIndex, 1);
  for (int i = 0; i < 3; ++i) Swipe(300, 4);  // Past the first.
  EXPECT_EQ(pages->currentIndex, 0);
  // Each snap is announced, a spring back too.
  changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
  EXPECT_THAT(changes, testing::ElementsAre(0, 1, 2, 1, 0));

  const auto& dots = pages->dotHelper->items;
  ASSERT_EQ(dots.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dots[i].transform->Get<Toggle>()->IsOn(), i == 0) << i;
}

}  // namespace
}  // namespace nutmeg::scene

// The kit's paged tabs, swiped by a finger.

#include <gmock/gmock.h>

#include "engine/app/device.h"
#include "engine/ui/canvas.h"
#include "scene/kit/lists.h"
#include "support/engine_test.h"

namespace nutmeg::scene {
namespace {

// Checks the paged tabs from the outside. A simulated finger drags across the screen, a second
// passes for the pages to settle, and then the static index, the place of the pages, the recorded
// changes and the dots must all tell of the same page.
constexpr Vec2 pageSize{440, 300};

class TabsTest : public test::EngineTest {
 protected:
  TabsTest() {
    Build([this](Node& canvas) {
      canvas.Add<Canvas>();
      tabs = PagedTabs(canvas, "Shops", pageSize, {"Balls", "Players", "Themes"});
    });
    ui::UITabs::OnChanged.Add(*app, [this](int index, ui::TabObj*) { changes.push_back(index); });
    RunFor(0.5f);
  }

  void Swipe(float share) {
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;
    // A positive share drags the finger to the left, which brings the next page: 0.7 moves it by
    // 308, 0.3 by only 132.
    Drag(middle, middle - Vec2(share * pageSize.x, 0), 12);
    RunFor(1);
  }
  /// Which page faces the view, by where it is.
  int PageInView() const {
    for (int i = 0; i < 3; ++i) {
      const Node& page = tabs->itemsList.at(i)->node;
      if (std::abs(page.Position().x - tabs->node.Position().x) < 1) return i;
    }
    // Between two pages, none lies within a unit of the tabs' own place.
    return -1;
  }

  Ref<ui::UITabs> tabs;
  std::vector<int> changes;
};

TEST_F(TabsTest, AShortSwipeSpringsBackAndALongOneTurnsThePageWithItsDot) {
  ASSERT_EQ(ui::UITabs::CurrentIndex(), 0);
  EXPECT_EQ(PageInView(), 0);

  Swipe(0.3f);
  EXPECT_EQ(ui::UITabs::CurrentIndex(), 0);
  EXPECT_EQ(PageInView(), 0);

  Swipe(0.7f);
  EXPECT_EQ(ui::UITabs::CurrentIndex(), 1);
  EXPECT_EQ(PageInView(), 1);
  Swipe(0.7f);
  Swipe(0.7f);  // Past the last page: nothing more.
  EXPECT_EQ(ui::UITabs::CurrentIndex(), 2);
  EXPECT_EQ(PageInView(), 2);
  Swipe(-0.7f);
  EXPECT_EQ(PageInView(), 1);
  // Five swipes leave three entries: neither the one that sprang back nor the one past the last
  // page reports a change.
  EXPECT_THAT(changes, testing::ElementsAre(1, 2, 1));

  // The dots follow.
  const auto& dots = tabs->dotsIndicator->items;
  ASSERT_EQ(dots.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dots[i].transform->Get<Toggle>()->IsOn(), i == 1);
}

}  // namespace
}  // namespace nutmeg::scene

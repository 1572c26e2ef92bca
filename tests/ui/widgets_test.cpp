// The small widgets: a line between two points, and a countdown to a moment.

#include <gmock/gmock.h>

#include "engine/app/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "ui/widgets/lines.h"
#include "ui/widgets/ui_time_count_down.h"

namespace nutmeg::ui {
namespace {

class WidgetTest : public test::EngineTest {};

TEST_F(WidgetTest, ALineLiesAlongItsEndsAndFollowsThem) {
  auto& line = Make<LineRectScript>([](LineRectScript& made) {
    made.width = 4;
    made.pointFrom = made.node.Parent()->AddChild("From");
    made.pointTo = made.node.Parent()->AddChild("To");
  });
  // A 3-4-5 triangle: the length is 5, the middle (1.5, -2), and the angle of -53.13 degrees reads
  // as 360 - 53.13 = 306.87.
  line.pointTo->SetPosition({3, -4, 0});
  Step();
  EXPECT_FLOAT_EQ(line.length, 5);
  EXPECT_VEC_NEAR(line.node.Size(), Vec2(5, 4), 1e-4f);
  EXPECT_NEAR(line.node.LocalEuler().z, 306.87f, 0.01f);
  EXPECT_VEC_NEAR(line.node.Position(), Vec3(1.5f, -2, 0), 1e-5f);

  // Straight up is the case where x does not change, which a slope of y over x could not express:
  // the angle is 90.
  line.pointTo->SetPosition({0, 2, 0});
  Step();
  EXPECT_FLOAT_EQ(line.length, 2);
  EXPECT_NEAR(line.node.LocalEuler().z, 90, 0.01f);
}

class CountdownTest : public test::EngineTest {
 protected:
  // The node's name is what the moment is stored under, so a countdown built again after a
  // relaunch finds it.
  UITimeCountDown& Countdown() {
    Ref<UITimeCountDown> made;
    Build(
        [&](Node& root) {
          root.Add<Canvas>();
          Node& node = root.AddChild("Gift");
          node.SetSize({300, 80});
          node.Add<Image>();
          auto& countdown = node.Add<UITimeCountDown>();
          countdown.countDownStatus = node.AddChild("Label").Add<Text>();
          countdown.button = node.Add<Button>();
          countdown.EventIsTime.Add(countdown, [this] { diary.emplace_back("time"); });
          countdown.EventIsNotTime.Add(countdown, [this] { diary.emplace_back("not yet"); });
          made = countdown;
        },
        "Countdown");
    Step();
    return *made;
  }
  void TapIt() { TapAt(Vec2(Screen::Size()) / 2.f); }

  std::vector<std::string> diary;
};

TEST_F(CountdownTest, CountsDownToItsMomentAndAnswersATapWhenItHasCome) {
  UITimeCountDown& gift = Countdown();
  EXPECT_FALSE(gift.countDownStatus->node.IsActive());
  gift.SetTimeInMinutes(90);
  // The hours are shown only when there are some: 90 minutes read -01:30:00, and 90 seconds
  // -01:30.
  EXPECT_EQ(gift.countDownStatus->text, "-01:30:00");
  gift.SetTimeInSeconds(3);  // Ignored while a time is set.
  RunFor(1.5f);              // Refreshed every second, with the whole seconds that are left.
  // Only the beginning is checked, as the last digit depends on when the refresh falls within the
  // second.
  EXPECT_THAT(gift.countDownStatus->text, testing::StartsWith("-01:29:5"));
  TapIt();

  // A set time has to be reset first, or the next call would be ignored like the one above.
  gift.ResetTime();
  gift.SetTimeInSeconds(90);
  EXPECT_EQ(gift.countDownStatus->text, "-01:30");
  RunFor(91);
  EXPECT_TRUE(gift.IsTime());
  EXPECT_EQ(gift.countDownStatus->text, "NOW Action!");
  TapIt();
  EXPECT_THAT(diary, testing::ElementsAre("not yet", "time"));
  // The tap that is answered also uses the moment up.
  EXPECT_FALSE(gift.IsTime());
}

TEST_F(CountdownTest, TheMomentIsKeptUnderItsName) {
  Countdown().SetTimeInHours(2);
  Relaunch();
  UITimeCountDown& gift = Countdown();
  // A default DateTime means that no moment is set.
  EXPECT_TRUE(gift.PointTime() != DateTime());
  RunFor(0.5f);
  EXPECT_THAT(gift.countDownStatus->text, testing::StartsWith("-01:59:5"));
}

}  // namespace
}  // namespace nutmeg::ui

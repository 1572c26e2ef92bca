/*
 * Checks the countdown of the limited pass and the row of a mission. The pass keeps its time with
 * the profile, behind static calls, so a test can set it while the widget is off; enabling the
 * node then writes the text and starts the countdown. The row is filled with missions at different
 * counts, and its bar needs a moment to get to each.
 */
#include "screens/limited/mission_ui.h"
#include "screens/limited/ui_limited_pass_count_down.h"
#include "screens_test.h"

namespace nutmeg::screens {
namespace {

class LimitedPass : public ScreensTest {
 protected:
  void SetUp() override {
    LoadData();
    widget = &Make<UILimitedPassCountDown>([this](UILimitedPassCountDown& made) {
      made.title = made.node.AddChild("Title").Add<Text>();
      made.countDownStatus = made.node.AddChild("Status").Add<Text>();
      made.button = made.node.Add<Button>();
      made.onClickIsLimited.Add(made, [this] { ++limitedClicks; });
      made.onClickIsNotLimited.Add(made, [this] { ++otherClicks; });
    });
    // Off until a test enables it, so that a time can be set first without a second being taken
    // from it.
    widget->node.SetActive(false);
    Step();
  }

  void Enable() {
    widget->node.SetActive(true);
    Step();
  }

  std::string Status() const { return widget->countDownStatus->text; }

  UILimitedPassCountDown* widget = nullptr;
  int limitedClicks = 0;
  int otherClicks = 0;
};

TEST_F(LimitedPass, ShowsTheTimeLeftAtEnablingAsHoursMinutesAndSeconds) {
  widget->AddMinutes(90);
  EXPECT_EQ(UILimitedPassCountDown::LimitedPassTime(), 5400);
  Enable();
  EXPECT_EQ(widget->title->text, "LIMITED PASS");
  EXPECT_EQ(Status(), "01:30:00");
  RunFor(3);
  EXPECT_EQ(Status(), "01:30:00") << "written only when the countdown starts";
  // Enabling takes one second off at once and the three seconds of running take theirs: 5400 - 4 =
  // 5396, give or take one.
  EXPECT_NEAR(UILimitedPassCountDown::LimitedPassTime(), 5400 - 4, 1);

  widget->node.SetActive(false);
  UILimitedPassCountDown::SetLimitedPassTime(59);
  Enable();
  EXPECT_EQ(Status(), "00:00:59");
  // 30 * 60 minutes are 108000 seconds. The expected text carries nothing of the 59 seconds that
  // were set before.
  widget->AddMinutes(30 * 60);
  widget->node.SetActive(false);
  Enable();
  EXPECT_EQ(Status(), "30:00:00") << "the hours are not cut at a day";
}

TEST_F(LimitedPass, RunsOutAndThenShowsTheEndText) {
  UILimitedPassCountDown::SetLimitedPassTime(2);
  Enable();
  RunFor(3);
  EXPECT_LE(UILimitedPassCountDown::LimitedPassTime(), 0);
  EXPECT_FALSE(UILimitedPassCountDown::IsLimitedPass());
  // The text is written at enabling, so the widget has to go off and on again before it shows the
  // end.
  widget->node.SetActive(false);
  Enable();
  EXPECT_EQ(Status(), "GET NOW!");
}

TEST_F(LimitedPass, AClickRaisesTheListOfItsCase) {
  widget->AddMinutes(1);
  Enable();
  widget->button->onClick();
  EXPECT_EQ(limitedClicks, 1);
  EXPECT_EQ(otherClicks, 0);

  // The widget stays enabled: the list is chosen at the click, by the time that is left at that
  // moment.
  UILimitedPassCountDown::SetLimitedPassTime(0);
  widget->button->onClick();
  EXPECT_EQ(limitedClicks, 1);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(Logged("UILimitedPassCountDown Click"), 2);
}

TEST_F(LimitedPass, TheWallClockRunsOnWhileItIsDisabled) {
  widget->AddMinutes(10);
  Enable();
  widget->node.SetActive(false);
  host.utcNow = host.utcNow.AddSeconds(10);
  // Read after the clock has moved, yet still without those ten seconds: they are taken off at
  // enabling, together with the first second of the new countdown. From 599 that leaves 588.
  const double before = UILimitedPassCountDown::LimitedPassTime();
  Enable();
  EXPECT_NEAR(UILimitedPassCountDown::LimitedPassTime(), before - 10 - 1, 0.1);
}

TEST_F(LimitedPass, IsSavedWithTheProfile) {
  widget->AddMinutes(5);
  data::DataManager::Save(true);
  Relaunch();
  LoadData();
  // The widget was never enabled, so the full 5 * 60 = 300 seconds are left. It belongs to the
  // launch before, so only the static call is used after `Relaunch`.
  EXPECT_EQ(UILimitedPassCountDown::LimitedPassTime(), 300);
}

using LimitedPassWithoutProfile = test::EngineTest;

// There is neither a profile nor a widget here, and each static call still has to return: the 60
// is dropped, and the click list is null.
TEST_F(LimitedPassWithoutProfile, ReadsNoTimeAndIgnoresWrites) {
  UILimitedPassCountDown::SetLimitedPassTime(60);
  EXPECT_EQ(UILimitedPassCountDown::LimitedPassTime(), 0);
  UILimitedPassCountDown::Show();
  UILimitedPassCountDown::Hide();
  UILimitedPassCountDown::SetTitle("Nobody");
  EXPECT_EQ(UILimitedPassCountDown::OnClickIsLimited(), nullptr);
}

class Missions : public ScreensTest {
 protected:
  MissionUI& Row() {
    return Make<MissionUI>([](MissionUI& row) {
      const auto label = [&row](const char* name) -> Text& {
        return row.node.AddChild(name).Add<Text>();
      };
      row.description = label("Description");
      row.processStatus = label("Status");
      row.rewardValue = label("Reward");
      row.processSlider = row.node.AddChild("Bar").Add<Slider>();
      row.rewardIcon = row.node.AddChild("Icon").Add<Image>();
      row.clampButton = row.node.AddChild("Claim").Add<Button>();
      row.skipButton = row.node.AddChild("Skip").Add<Button>();
    });
  }

  // Neither the goal nor the size of the reward is set here. The tests count on a goal of 5, so
  // that a count of 2 gives 2 / 5 = 40%.
  static std::shared_ptr<data::MissionData> Mission(int count, bool canSkip = false) {
    auto mission = std::make_shared<data::MissionData>();
    mission->description = "Score five perfects";
    mission->count = count;
    mission->canSkip = canSkip;
    mission->rewardIcon = "pictures/icons/diamond";
    return mission;
  }
};

TEST_F(Missions, ARowCountsUpToTheMissionsProgress) {
  MissionUI& row = Row();
  row.FillData(Mission(2, true));
  EXPECT_EQ(row.description->text, "Score five perfects");
  EXPECT_EQ(row.rewardValue->text, "100");
  EXPECT_TRUE(row.rewardIcon->sprite);
  EXPECT_FALSE(row.clampButton->node.IsActive());
  EXPECT_TRUE(row.skipButton->node.IsActive());
  RunFor(0.1f);
  EXPECT_NE(row.processStatus->text, "40%") << "the bar counts";
  RunFor(0.3f);
  EXPECT_EQ(row.processStatus->text, "40%");
  EXPECT_FLOAT_EQ(row.processSlider->Value(), 0.4f);

  row.FillData(Mission(5));
  RunFor(0.5f);
  EXPECT_EQ(row.processStatus->text, "100%");
  EXPECT_TRUE(row.clampButton->node.IsActive());
  EXPECT_FALSE(row.skipButton->node.IsActive());

  // No time passes between this call and the check: with the bar at 100% already there is nothing
  // to count.
  row.FillData(Mission(5));
  EXPECT_EQ(row.processStatus->text, "100%") << "at once, when the bar is there already";
}

TEST_F(Missions, ARowWithoutItsPartsStillTakesAMission) {
  LoadData();
  auto& bare = Make<MissionUI>();
  // None of the parts is wired, so the row has to do without each of them and still keep the
  // mission in `data`.
  bare.FillData(Mission(1));
  Step();
  EXPECT_EQ(bare.data->count, 1);
  EXPECT_FLOAT_EQ(MissionUI::Progress(*Mission(1)), 0.2f);
}

}  // namespace
}  // namespace nutmeg::screens

// The settings controls, switched by taps.

#include <gmock/gmock.h>

#include "core/settings/quality_manager.h"
#include "engine/app/device.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "ui/controls/ui_slider.h"
#include "ui/controls/ui_toggle.h"
#include "ui/controls/ui_vibrate.h"

namespace nutmeg::ui {
namespace {

class ControlsTest : public test::EngineTest {
 protected:
  /// A switch of that kind in the middle of the screen, over the ones before it.
  template <class Kind = UIToggle>
  Kind& Switch(const std::string& name, std::function<void(Kind&)> configure = {}) {
    Node& canvas = Build(
        [name, configure](Node& root) {
          root.Add<Canvas>();
          Node& button = root.AddChild(name);
          button.SetSize({120, 60});
          button.Add<Image>();
          button.Add<Toggle>();
          Notify(configure, button.Add<Kind>());
        },
        name + " canvas");
    Step();
    return *canvas.Child(0).Get<Kind>();
  }

  // A tap reaches only the topmost active switch, since they all lie on this one point.
  void TapTheMiddle() { TapAt(Vec2(Screen::Size()) / 2.f); }
  int Vibrations() const { return host.vibrations; }
};

TEST_F(ControlsTest, TheVibrationSwitchDecidesHoweverManyTogglesComeAfterIt) {
  Preferences::SetInt("Vibration", 1);
  auto& vibration = Switch<UIVibrate>("Vibration");
  Preferences::SetInt("Music", 0);
  auto& music = Switch("Music");
  ASSERT_TRUE(vibration.IsOn());
  ASSERT_FALSE(music.IsOn());

  UIVibrate::Vibrate();
  EXPECT_EQ(Vibrations(), 1);

  // The music switch lies on top: a tap turns it on, and the vibration stays as it was.
  TapTheMiddle();
  EXPECT_TRUE(music.IsOn());
  music.node.SetActive(false);
  TapTheMiddle();
  EXPECT_FALSE(vibration.IsOn());
  UIVibrate::Vibrate();
  EXPECT_EQ(Vibrations(), 1);

  // Switching it on is felt at once.
  TapTheMiddle();
  // The tap alone takes the count from 1 to 2; the explicit call below makes it 3.
  EXPECT_EQ(Vibrations(), 2);
  UIVibrate::Vibrate();
  EXPECT_EQ(Vibrations(), 3);
}

TEST_F(ControlsTest, ASwitchKeepsItsStateUnderItsName) {
  Switch("Sound");
  TapTheMiddle();
  EXPECT_EQ(Preferences::GetInt("Sound", -1), 1);
  // After a relaunch the state can only come from the preferences, and a name with nothing stored
  // starts off.
  Relaunch();
  EXPECT_TRUE(Switch("Sound").IsOn());
  EXPECT_FALSE(Switch("Other").IsOn());
}

TEST_F(ControlsTest, OnlyAStoredOneIsOnAndASwitchThatKeepsNothingStillLogs) {
  // On means exactly 1: a stored 2 is not read as true.
  Preferences::SetInt("Sound", 2);
  EXPECT_FALSE(Switch("Sound").IsOn());

  Preferences::SetInt("Loose", 1);
  auto& loose = Switch<UIToggle>("Loose", [](UIToggle& made) { made.autoSaveLoad = false; });
  EXPECT_FALSE(loose.IsOn());
  // Two taps turn it on and off again, logging each change once. Had they been saved, the second
  // would have left 0 in place of the 1 stored above.
  TapTheMiddle();
  TapTheMiddle();
  EXPECT_FALSE(loose.IsOn());
  EXPECT_EQ(Preferences::GetInt("Loose", -1), 1);
  EXPECT_EQ(Logged("Loose True"), 1);
  EXPECT_EQ(Logged("Loose False"), 1);
}

TEST_F(ControlsTest, WithoutAVibrationSwitchNothingVibrates) {
  Preferences::SetInt("Music", 1);
  Switch("Music");
  UIVibrate::Vibrate();
  EXPECT_EQ(Vibrations(), 0);
}

/// A latency slider as the settings have it: milliseconds on the bar, seconds to the game.
class SliderTest : public ControlsTest {
 protected:
  // The bar runs in whole steps up to 500, and scaleValue turns them into the game's unit: 125
  // times 0.001 is 0.125, which the label shows with one decimal as 0.1.
  UISlider& Latency() {
    Ref<UISlider> latency;
    Build([&](Node& root) {
      root.Add<Canvas>();
      Node& bar = root.AddChild("Latency");
      bar.SetSize({400, 60});
      bar.Add<Image>();
      auto& slider = bar.Add<Slider>();
      slider.maxValue = 500;
      slider.wholeNumbers = true;
      auto& made = bar.Add<UISlider>();
      made.scaleValue = 0.001f;
      made.valueText = root.AddChild("Value").Add<Text>();
      latency = made;
    });
    Step();
    return *latency;
  }
};

TEST_F(SliderTest, AStoredValueIsReadInTheSettingsUnitAndADragStoresTheNewOne) {
  Preferences::SetFloat("Latency", 125);
  UISlider& latency = Latency();
  EXPECT_FLOAT_EQ(latency.ScaleValue(), 0.125f);
  EXPECT_EQ(latency.valueText->text, "0.1");

  // From the middle of the bar to its right end.
  const Vec2 middle = Vec2(Screen::Size()) / 2.f;
  // The drag ends one pixel inside the screen's right edge, for a width of 1000 at 500 + 499 =
  // 999, and the value stops at the bar's maximum.
  Drag(middle, middle + Vec2(Screen::Size().x / 2 - 1, 0));
  EXPECT_FLOAT_EQ(latency.Value(), 500);
  EXPECT_EQ(latency.valueText->text, "0.5");
  // What is stored is the bar's own 500, not the scaled 0.5.
  EXPECT_EQ(Preferences::GetFloat("Latency", 0), 500);

  // The other way round the scale is divided out: 0.2 / 0.001 is 200, which is stored as well.
  latency.SetScaleValue(0.2f);
  EXPECT_FLOAT_EQ(latency.Value(), 200);
  EXPECT_EQ(Preferences::GetFloat("Latency", 0), 200);
}

TEST_F(SliderTest, AnAnimatedValueTakesLongerAtAHigherQualityAndJumpsAtTheLowest) {
  UISlider& latency = Latency();
  core::QualityManager::SetQuality(core::Quality::Ultra);
  // The 0.2 seconds asked for are stretched at this quality: the value is still moving after 0.5
  // and there by 0.65.
  latency.SetValueAnimation(400, 0.2f);
  RunFor(0.5f);
  EXPECT_GT(latency.Value(), 0);
  EXPECT_LT(latency.Value(), 400);
  RunFor(0.15f);
  EXPECT_FLOAT_EQ(latency.Value(), 400);
  EXPECT_EQ(latency.valueText->text, "0.4");

  core::QualityManager::SetQuality(core::Quality::Low);
  latency.SetValueAnimation(100, 0.2f);
  // No time is run before this check, so the value and its label must be there when the call
  // returns.
  EXPECT_FLOAT_EQ(latency.Value(), 100);
  EXPECT_EQ(latency.valueText->text, "0.1");
}

TEST_F(SliderTest, WithoutAStoredValueItKeepsItsOwnAndStoresNothing) {
  UISlider& latency = Latency();
  EXPECT_EQ(latency.Value(), 0);
  EXPECT_FALSE(Preferences::Has("Latency"));
}

}  // namespace
}  // namespace nutmeg::ui

/*
 * Checks the debug mode with its on-screen log, the frame rate display and the choice of graphics
 * quality. The tests build the components with Make, act through their buttons, toggles and
 * sliders, and read labels, events, logs and stored preferences. A relaunch inside a test shows
 * what outlives the running app; the components have to be made again after it. The debug tests
 * share one panel made in SetUp, while the frame rate and quality tests build what they need
 * themselves.
 */
#include "core/debug/debug_mode.h"
#include "core/debug/fps_display.h"
#include "core/settings/quality_manager.h"
#include "core/state/game_state_manager.h"
#include "core_test.h"
#include "engine/app/input.h"
#include "engine/io/preferences.h"
#include "engine/render/graphics.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace nutmeg::core {
namespace {

class DebugTest : public CoreTest {
 protected:
  // Looks the instance up at each call, since a test that relaunches gets a new one from SetUp and
  // an older reference would no longer be valid.
  static DebugMode& Debug() { return *DebugMode::instance; }

  // Also called by the tests themselves after a relaunch. The parts are attached in Make's
  // callback, because DebugMode reports missing ones as it is made.
  void SetUp() override {
    Make<DebugMode>([](DebugMode& debug) {
      debug.debugModeToggle = debug.node.AddChild("Switch").Add<Toggle>();
      debug.buttonDebugModeButton = debug.node.AddChild("Hidden").Add<Button>();
      debug.sendDebugButton = debug.node.AddChild("Send").Add<Button>();
      debug.showLogPanelToggle = debug.node.AddChild("Show").Add<Toggle>();
      debug.logPanel = debug.node.AddChild("Panel");
      debug.textLog = debug.logPanel->Add<Text>();
      // The empty first entry has to be tolerated when the group is switched. ExpectMode looks at
      // the second.
      debug.debugGroup = {nullptr, debug.node.AddChild("Tools")};
    });
  }

  /// Whether the mode and all that follows it are as `isOn` says.
  static void ExpectMode(bool isOn) {
    EXPECT_EQ(DebugMode::IsOn(), isOn);
    EXPECT_EQ(*Input::debugKeys, isOn);
    EXPECT_EQ(Debug().debugModeToggle->node.IsActive(), isOn);
    EXPECT_EQ(Debug().debugGroup[1]->IsActive(), isOn);
  }
};

TEST_F(DebugTest, SevenPressesOpenTheModeWhichLastsUntilSwitchedOff) {
  Debug().onShowLoadingToast.Add(*app,
                                 [this](const std::string& text, float) { diary.push_back(text); });
  // Six presses change nothing and the seventh opens the mode.
  for (int i = 0; i < 6; ++i) Debug().buttonDebugModeButton->onClick();
  ExpectMode(false);
  Debug().buttonDebugModeButton->onClick();
  ExpectMode(true);
  EXPECT_EQ(Heard(), Lines{"Debug mode is show!"});

  KillAndRelaunch();
  SetUp();
  // The new instance finds the mode on without a press, so the setting was stored. Further down
  // the same is shown for switching it off.
  ExpectMode(true);
  Make<GameStateManager>();
  GameStateManager::LoadMain();
  EXPECT_THAT(Debug().textLog->text, testing::EndsWith(" - StateChanged: None -> LoadMain\n"));

  Watch(DebugMode::OnDebugModeChanged, "changed");
  Watch(Debug().debugModeIsOffEvent, "off");
  Debug().debugModeToggle->SetOn(false);
  EXPECT_EQ(Heard(), (Lines{"changed", "off"}));
  KillAndRelaunch();
  SetUp();
  ExpectMode(false);
}

TEST_F(DebugTest, TheLogKeepsTheNewestAndIsSharedAndEmptied) {
  host.utcNow = DateTime::From({2026, 1, 1, 15, 4, 5});
  // An error takes three entries: a line of dashes, the message and more dashes. A limit of 4 thus
  // leaves room for just one plain message, the newest, and "one" and "two" fall out. New entries
  // go on top.
  Debug().eventsDebugShow = 4;
  for (const char* text : {"one", "two", "three"}) DebugMode::Log(text);
  DebugMode::LogError("bad");
  const std::string whole =
      "--------------------\n03:04:05 PM - [ERROR] - bad\n--------------------\n"
      "03:04:05 PM - three\n";
  EXPECT_EQ(Debug().textLog->text, whole);
  EXPECT_EQ(host.LogLines().back().level, LogLevel::Error);

  Debug().onShare.Add(
      *app, [this](const ShareRequest& request) { diary = {request.subject, request.message}; });
  Debug().sendDebugButton->onClick();
  EXPECT_EQ(Heard(), (Lines{"LogData", whole}));

  Debug().eventsDebugShow = 1;
  DebugMode::LogError("alone");
  Debug().showLogPanelToggle->SetOn(true);
  // With room for a single entry, the error itself is kept and not its dashes. Opening the panel
  // leaves the text alone, while closing it hides the panel and empties the log.
  EXPECT_EQ(Debug().textLog->text, "03:04:05 PM - [ERROR] - alone\n");
  Debug().showLogPanelToggle->SetOn(false);
  EXPECT_FALSE(Debug().logPanel->IsActive());
  EXPECT_TRUE(DebugMode::events.empty());
}

TEST_F(DebugTest, MissingPiecesAreReportedNotThrown) {
  DebugMode::SetOn(true);
  Relaunch();
  // No DebugMode exists at this point, so the message goes to the host's log but isn't kept in
  // `events`.
  DebugMode::Log("early");
  EXPECT_EQ(Logged("early"), 1);
  EXPECT_TRUE(DebugMode::events.empty());

  // Made without its parts, it reports three of them as missing and carries on. The mode is off
  // here, although it was switched on before the relaunch.
  Make<DebugMode>();
  EXPECT_EQ(Logged(" is NULL"), 3);
  EXPECT_FALSE(DebugMode::IsOn());
  DebugMode::Log("no label");
  EXPECT_EQ(Logged("[UILog] : "), 1);
  // The message is kept even though there is no label to show it.
  EXPECT_EQ(DebugMode::events.size(), 1u);
}

TEST_F(DebugTest, AutoPlayIsPassedOnAndAnnounced) {
  Debug().onAutoPlayChanged.Add(*app, [this](bool on) { diary.emplace_back(on ? "on" : "off"); });
  Debug().onShowNoticeToast.Add(*app, [this](const std::string& text) { diary.push_back(text); });
  Debug().SwitchAutoPlay();
  Debug().SwitchAutoPlay();
  // The new value is passed on before the notice appears, in both directions.
  EXPECT_EQ(Heard(), (Lines{"on", "Auto play is turned ON!", "off", "Auto play is turned OFF!"}));
}

TEST_F(CoreTest, FrameRatesAreMeasuredOnRealTimeAndShownInColour) {
  constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  auto& counter = Make<FPSCounter>();
  auto& display = counter.node.Add<FPSDisplay>();
  display.averageFPSLabel = counter.node.AddChild("Average").Add<TextMesh>();
  display.highestFPSLabel = counter.node.AddChild("Highest").Add<TextMesh>();
  // Listed from the highest limit down: 40 and more is green, anything lower falls through to red.
  display.coloring = {{green, 40}, {red, 0}};
  // Stops the game's clock. The counter must still measure, so it can't rely on scaled time.
  Time::SetScale(0);
  frameTime = 0.025f;
  Step(10);
  // Ten frames at 40 in a range of 60 that otherwise holds zeros average 400 / 60 = 6.7, which is
  // cut to 6 and padded to two digits. For the same reason the lowest rate stays 0 until 50 more
  // frames have filled the range.
  EXPECT_EQ(display.averageFPSLabel->text, "06");
  EXPECT_EQ(display.averageFPSLabel->color, red);
  EXPECT_EQ(display.highestFPSLabel->color, green);
  EXPECT_EQ(counter.LowestFPS(), 0);
  Step(50);
  EXPECT_EQ(counter.AverageFPS(), 40);
  EXPECT_EQ(counter.LowestFPS(), 40);
  EXPECT_NEAR(counter.CurentFPS(), 40, 2);

  // A range of 0 must still hold the newest frame, and changing it discards the old rates: the
  // average jumps straight to 128.
  counter.frameRange = 0;
  frameTime = 1.f / 128;
  Step();
  EXPECT_EQ(counter.AverageFPS(), 128);
  // The label stops at 99, while the counter itself keeps the true 128.
  EXPECT_EQ(display.averageFPSLabel->text, "99");
}

// The smallest SettingSlider that works: it wraps an engine slider and applies no scale, so
// ScaleValue and Value are the same.
class PlainSlider : public SettingSlider {
 public:
  float Value() const override { return slider.Value(); }
  void SetValue(float value) override { slider.SetValue(value); }
  float ScaleValue() const override { return Value(); }
  void SetScaleValue(float value) override { SetValue(value); }
  void SetMinValue(float value) override { slider.minValue = value; }
  void SetMaxValue(float value) override { slider.maxValue = value; }
  void SetWholeNumbers(bool value) override { slider.wholeNumbers = value; }

 private:
  // Hands out the slider's own event, so a SetValue on the wrapper reaches whoever listens there.
  Event<float>* ChangeEvent() override { return &slider.onValueChanged; }

  Slider& slider = node.AddChild("Slider").Add<Slider>();
};

using QualityTest = CoreTest;

TEST_F(QualityTest, TheLevelComesFromTheStoreOrElseFromMemory) {
  struct Case {
    Platform platform;
    int system, graphics, stored;
    Quality level;
    float scale;
  };
  // A stored -1 leaves the choice to the memory sizes. One megabyte less than 3072 costs a level,
  // and plenty of system memory doesn't make up for little graphics memory. The limits are lower
  // on the other platform. In the last two cases the store wins over memory: 7 is brought down to
  // Ultra, and 0 stays Low on a large device.
  const Case cases[] = {
      {Platform::Android, 3072, 1024, -1, Quality::Ultra, 1},
      {Platform::Android, 3071, 1024, -1, Quality::High, 0.95f},
      {Platform::Android, 4096, 512, -1, Quality::Normal, 0.9f},
      {Platform::Android, 1023, 512, -1, Quality::Low, 0.85f},
      {Platform::Other, 2048, 512, -1, Quality::Ultra, 1},
      {Platform::Other, 512, 128, -1, Quality::Normal, 0.9f},
      {Platform::Android, 0, 0, 7, Quality::Ultra, 1},
      {Platform::Android, 4096, 4096, 0, Quality::Low, 0.85f},
  };
  for (const Case& device : cases) {
    Relaunch();
    host.info.platform = device.platform;
    host.info.systemMemoryMb = device.system;
    host.info.graphicsMemoryMb = device.graphics;
    // Has to be stored before the manager exists, and after the relaunch that gives each device a
    // fresh start.
    Preferences::SetInt("GraphicManager", device.stored);
    Make<QualityManager>();
    // The level is chosen in the first frame, not when the component is made. Until then it is
    // Unknown, which QualityInt reports as 0.
    EXPECT_EQ(QualityManager::Quality(), Quality::Unknown);
    EXPECT_EQ(QualityManager::QualityInt(), 0);
    Step();
    EXPECT_EQ(NameOf(QualityManager::Quality()), NameOf(device.level));
    EXPECT_EQ(*Graphics::resolutionScale, device.scale);
  }
  // None of these managers has a slider. That is logged and doesn't keep the level from being
  // applied.
  EXPECT_GT(Logged("[QualityManager] graphicSlider NULL"), 0);
}

TEST_F(QualityTest, TheSliderChangesLabelsAndStoresTheLevel) {
  host.info.systemMemoryMb = host.info.graphicsMemoryMb = 4096;
  bool hasTexts = false;
  auto& quality = Make<QualityManager>();
  // Attached after Make, so Reset is called to take it in before the first frame chooses a level.
  quality.graphicSlider = Make<PlainSlider>();
  quality.Reset();
  quality.qualityStatus = {
      .hasTexts = [&] { return hasTexts; },
      .setKey = [this](const std::string& key) { diary.push_back("key " + key); },
      .setText = [this](const std::string& text) { diary.push_back(text); }};
  Step();
  EXPECT_EQ(Heard(), Lines{"Ultra"});
  // A level that came from memory isn't stored. Just a change made on the slider is, and it
  // survives the relaunch.
  EXPECT_FALSE(Preferences::Has("GraphicManager"));

  hasTexts = true;
  Watch(QualityManager::OnQualityChanged, "changed");
  quality.graphicSlider->SetValue(2);
  EXPECT_EQ(Heard(), (Lines{"changed", "key base_Quality_2"}));
  KillAndRelaunch();
  EXPECT_EQ(Preferences::GetInt("GraphicManager"), 2);
}

}  // namespace
}  // namespace nutmeg::core

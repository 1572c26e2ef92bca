/*
 * Runs the Android bridges, the games manager and the notification classes on the headless host.
 * `BridgesTest` hands a fake Android library to the static `PluginHelper::library`; a test sets
 * the fake's answers, calls a static bridge method, and then reads what the fake recorded. The two
 * other fixtures add nothing to `EngineTest`, so each of their tests builds the nodes it needs.
 * Where a bridge or manager can't do its work, the checks count log lines, since that is how the
 * failure shows.
 */
#include "engine/app/time.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "services/bridges/picker_helper.h"
#include "services/bridges/referrer_helper.h"
#include "services/games/gpgs_manager.h"
#include "services/notifications/noti_data.h"
#include "services/notifications/notifi_manager.h"
#include "services/probes/android_tv_checker.h"
#include "services/probes/att_helper.h"
#include "services/services_test.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::services {
namespace {

// Text shares, file shares and pickers go into the one list `calls`, so a test sees which path was
// taken, with which argument and in what order.
class FakeLibrary final : public AndroidLibrary {
 public:
  std::optional<std::string> Validate(const std::string& /*className*/) override {
    ++validations;
    return validAnswer;
  }
  void ShareText(const std::string&, const std::string&, const std::string& message) override {
    calls.push_back("text " + message);
  }
  void ShareFile(const std::string&, const std::string&, const std::string&,
                 const std::string& path, const std::string&) override {
    calls.push_back("file " + path);
  }
  void ShowPicker(const std::string&, const std::string& type, bool, const std::string&,
                  const std::string& receiver) override {
    calls.push_back("picker " + type + " to " + receiver);
  }
  std::string ReferrerJson() override { return referrer; }
  void ReferrerTest(const std::string&) override {}
  std::string PackageName() override { return "com.example"; }
  // The question is noted before it is answered, so `features` also shows how many were asked
  // until the one yes.
  bool HasSystemFeature(const std::string& feature) override {
    features.push_back(feature);
    return feature == "android.software.leanback";
  }

  std::optional<std::string> validAnswer = "ok";
  std::string referrer;
  int validations = 0;
  std::vector<std::string> calls, features;
};

class BridgesTest : public test::EngineTest {
 protected:
  BridgesTest() {
    // `library` already exists here, although it is declared further down: member initializers run
    // before the constructor body.
    PluginHelper::library = library;
    // The picker's answer is sent to this node by name, so the name has to equal the receiver that
    // the fake is given.
    Build([](Node& node) { node.Add<PickerHelper>(); }, "PickerHelper");
    Build([](Node& node) { node.Add<ReferrerHelper>(); }, "ReferrerHelper");
    Step();
  }

  std::shared_ptr<FakeLibrary> library = std::make_shared<FakeLibrary>();
};

TEST_F(BridgesTest, ShareTakesTheTextPathWithoutAFile) {
  AndroidPluginUtils::Share("t", "s", "hello", "", "image/png");
  AndroidPluginUtils::Share("t", "s", "look", "/tmp/shot.png", "image/png");
  EXPECT_THAT(library->calls, ElementsAre("text hello", "file /tmp/shot.png"));
  // Two shares need one validation: a good answer is kept.
  EXPECT_EQ(library->validations, 1);
}

TEST_F(BridgesTest, ALibraryThatAnswersEmptyIsMissingAndAskedAgain) {
  library->validAnswer = "";
  AndroidPluginUtils::Share("t", "s", "hello", "", "");
  PickerHelper::PickFile("Select", "audio/*", true, "");
  EXPECT_THAT(library->calls, IsEmpty());
  // Here two calls give two validations and two log lines, because a failed validation isn't kept.
  // The library is asked again on the next call, and neither call reaches it.
  EXPECT_EQ(library->validations, 2);
  EXPECT_EQ(Logged("[PluginHelper] "), 2);
}

TEST_F(BridgesTest, OffAndroidNothingIsCalled) {
  // The platform changes after the fixture has built its nodes, so the bridges have to look at it
  // on the call itself. Zero validations mean that they stop before they even ask the library.
  host.info.platform = Platform::Other;
  AndroidPluginUtils::Share("t", "s", "hello", "", "");
  PickerHelper::PickFile("Select", "audio/*", true, "");
  EXPECT_EQ(library->validations, 0);
  EXPECT_EQ(AndroidTvChecker::IsAndroidOrFireTv(), false);
  EXPECT_EQ(AndroidTvChecker::IsAndroidOrFireTv(), false);
  // Two questions leave one log line, so the second false comes without a second warning.
  EXPECT_EQ(Logged("Couldn't Retrieve IsAndroidOrFireTv"), 1);
}

TEST_F(BridgesTest, ThePickersAnswersArePassedOnEachTime) {
  std::vector<std::string> picked;
  PickerHelper::OnPickCompleted.Add(*PickerHelper::instance,
                                    [&](const std::string& path) { picked.push_back(path); });
  PickerHelper::PickFile("Select", "audio/*", true, "");
  EXPECT_THAT(library->calls, ElementsAre("picker audio/* to PickerHelper"));
  Scene::Send("PickerHelper", "OnPickerComplete", "/a.mp3");
  // The same path is sent twice on purpose. Picking one file again must reach the listeners again,
  // so an answer can't be dropped for being equal to the last one.
  Scene::Send("PickerHelper", "OnPickerComplete", "/a.mp3");
  EXPECT_THAT(picked, ElementsAre("/a.mp3", "/a.mp3"));
}

TEST_F(BridgesTest, TheReferrerIsReadFromEscapedJson) {
  // A percent-escaped object with a single key: `utmSource` is filled, and `utmMedium`, which has
  // no key, stays `nullopt` rather than turning into an empty string.
  library->referrer = "%7B%22utmSource%22%3A%22store%22%7D";
  const auto info = ReferrerHelper::GetJson();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->utmSource, "store");
  EXPECT_EQ(info->utmMedium, std::nullopt);
  // A reply that can't be parsed costs one log line with the parser's message, and the info read
  // earlier stays. That is why the result can be dereferenced here and still says "store".
  library->referrer = "not json";
  EXPECT_EQ(ReferrerHelper::GetJson()->utmSource, "store");
  EXPECT_EQ(Logged("Referrer GetJson [json.exception"), 1);
}

TEST_F(BridgesTest, ATelevisionIsFoundByItsFirstFeature) {
  EXPECT_EQ(AndroidTvChecker::IsAndroidOrFireTv(), true);
  // One recorded feature shows that the search ends at the first yes.
  EXPECT_THAT(library->features, ElementsAre("android.software.leanback"));
}

TEST_F(BridgesTest, TheConsentStepTakesOneFrame) {
  Make<ui::UIManager>();
  Step();
  // Taken before the routine starts. `RunUntil` advances whole frames, so a difference of 1 means
  // that the routine was still running after the start and had ended after the next frame.
  const std::int64_t start = Time::FrameCount();
  const RoutineHandle handle = ui::UIManager::DoStartCoroutine(ATTHelper::DoInit());
  ASSERT_TRUE(RunUntil([&] { return !handle.IsRunning(); }, 1));
  EXPECT_EQ(Time::FrameCount() - start, 1);
}

class GamesTest : public test::EngineTest {};

TEST_F(GamesTest, TheCloudAnswersNothingButMinusOne) {
  std::vector<bool> heard;
  Build([&](Node& node) {
    // The listener is added inside the recipe, before the node's first hook, so it can't miss a
    // load that is reported during start-up. One entry, true, means that it was told once, with
    // null data.
    GPGSManager::OnLoaded.Add(node.Add<GPGSManager>(), [&](const data::GameDataPtr& data) {
      heard.push_back(data == nullptr);
    });
  });
  Step();
  EXPECT_THAT(heard, ElementsAre(true));
  int saved = 0;
  // No frame is stepped between this call and the check, so `SaveCloud` has to give its code
  // before it returns.
  GPGSManager::SaveCloud(1, std::function<void(int)>([&](int code) { saved = code; }));
  EXPECT_EQ(saved, GPGSManager::noCloud);
  bool reported = false;
  GPGSManager::LeaderBoardSet("board", 100, false, [&](bool) { reported = true; });
  GPGSManager::LeaderBoardSet("board", 100, true, [&](bool) { reported = true; });
  GPGSManager::LoadCloud<data::GameData>(
      [&](int, const std::shared_ptr<data::GameData>&) { reported = true; });
  // Unlike `SaveCloud`, these three calls leave their callbacks uncalled when they return.
  EXPECT_FALSE(reported);
}

TEST_F(GamesTest, ARememberedSignInGreetsThePlayer) {
  // Stored before the manager exists, because the manager is to find it while starting up. The two
  // labels are likewise set in the configuring function, ahead of the first hook.
  Preferences::SetInt("authenticated", 1);
  auto& games = Make<GPGSManager>([](GPGSManager& manager) {
    manager.status = manager.node.AddChild("Status").Add<Text>();
    manager.signInButtonContent = manager.node.AddChild("Label").Add<Text>();
  });
  Step();
  EXPECT_EQ(games.status->text, "Hi !");
  EXPECT_EQ(games.signInButtonContent->text, "Sign out");
}

class NotificationsTest : public test::EngineTest {};

TEST_F(NotificationsTest, FireTimesNeverLieInThePast) {
  struct Case {
    int hourNow;
    NotiItem item;
    double secondsAhead;
  };
  NotiItem nineOClock;
  nineOClock.addHour = 9;
  NotiItem halfAMinute;
  halfAMinute.fireInSecond = 30;
  halfAMinute.addHour = 9;
  // At 10:00 nine o'clock has passed, so the item fires tomorrow, 23 hours ahead. At 8:00 it is
  // still to come, 3600 seconds ahead. The last item also has `addHour` set, yet fires in 30
  // seconds: `fireInSecond` wins over the hour.
  for (const Case& test :
       {Case{10, nineOClock, 23 * 3600}, Case{8, nineOClock, 3600}, Case{10, halfAMinute, 30}}) {
    host.utcNow = DateTime::From({2026, 3, 9, test.hourNow});
    EXPECT_DOUBLE_EQ(test.item.fireTime() - Time::LocalNow(), test.secondsAhead) << test.hourNow;
  }
}

TEST_F(NotificationsTest, ATimerStartsFiveMinutesAheadAndStaleOnesStartAgain) {
  NotiData timer;
  EXPECT_DOUBLE_EQ(timer.TimeClamp() - Time::LocalNow(), 300);
  EXPECT_FALSE(timer.IsCanClamp());
  // The stored time lies two days back. A timer made after that starts 1800 seconds ahead, not the
  // 300 seconds of a timer with nothing stored.
  Preferences::SetString("Timer", Time::LocalNow().AddSeconds(-2 * 86400).ToString());
  NotiData stale;
  EXPECT_DOUBLE_EQ(stale.TimeClamp() - Time::LocalNow(), 1800);
}

TEST_F(NotificationsTest, WithoutASchedulerGoingAwayOnlyWarns) {
  auto& manager = Make<NotifiManager>([](NotifiManager& notifications) {
    notifications.IsAutoCreate = true;
    NotiItem item("daily", "Play", "Come back");
    // With `titles` filled, the item's own title is replaced. The last check only rules out
    // "Play", so it holds whichever of the two titles is taken.
    item.titles = {"One", "Two"};
    notifications.notiItems = {item};
  });
  Step();
  // Going to the background and coming back together log the warning twice, and neither throws, as
  // the fixture would count a caught exception.
  app->SetBackground(true);
  app->SetBackground(false);
  EXPECT_EQ(Logged("NotifiManager NOT init"), 2);
  EXPECT_NE(manager.notiItems[0].title, "Play");
}

}  // namespace
}  // namespace nutmeg::services

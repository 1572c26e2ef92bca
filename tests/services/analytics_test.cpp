/*
 * Takes FirebaseHelper through start-up, remote fetches, events, user properties and push messages
 * against a service whose answers the tests choose. The fixture gives the helper a
 * ThreadedAnalytics, and UIManager runs its routines; RunToEnd waits for one and measures it.
 * Results are read from the helper's shared statuses and from what reached the service.
 * AnalyticStatus is the gate: events and properties are refused until it is Initialized, so a test
 * either goes through a start-up that is answered or sets the status by hand.
 */
#include "engine/app/job.h"

#include "core/debug/debug_mode.h"
#include "data/profile/user_analysic.h"
#include "services/services_test.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::services {
namespace {

/// A service whose worker threads answer: the dependency check (when `dependency` is set) and the
/// notification permission. They are awaited work, so the frame after a call sees their answer.
class ThreadedAnalytics final : public FakeAnalytics {
 public:
  // With an answer prepared, it comes from a worker. Without one the callback is put aside, and
  // the check stays open until AnswerLate is called.
  void CheckAndFixDependencies(std::function<void(std::optional<DependencyStatus>)> done) override {
    if (dependency) {
      // The answer is copied when the check is made, so changing dependency afterwards does not
      // affect a job already started.
      OnWorker([done = std::move(done), answer = *dependency] { done(answer); });
    } else {
      dependencyAnswer = std::move(done);
    }
  }
  void RequestNotificationPermission(TaskDone done) override {
    OnWorker([done = std::move(done)] { done({}); });
  }
  /// Answers the dependency check now, from another thread.
  void AnswerLate(DependencyStatus answer) {
    // Works on a copy of the stored callback, which must have been put aside by an unanswered
    // check.
    OnWorker([done = dependencyAnswer, answer] { done(answer); });
  }

  // The outer level says whether the check answers at all, the inner one whether the answer
  // carries a status. A set outer value with an empty inner one is an answer without a task
  // result.
  std::optional<std::optional<DependencyStatus>> dependency;

 private:
  void OnWorker(std::function<void()> work) {
    // The job owns the work it runs and ignores the stop flag that it is handed.
    workers.push_back(std::make_unique<Job>(
        RealWork::Kind::Awaited, [work = std::move(work)](const std::atomic<bool>&) { work(); }));
  }

  // Keeps the jobs alive after OnWorker returns; they stay here until the service itself goes.
  std::vector<std::unique_ptr<Job>> workers;
};

class AnalyticsTest : public test::EngineTest {
 protected:
  // The helper gets its service while it is being made, before the first Step can use it. The sdk
  // member already exists by then, as member initialisers run before this body.
  AnalyticsTest() {
    Make<core::GameStateManager>();
    Make<data::DataManager>([](data::DataManager& store) { store.UseBuiltInAssets(); });
    Make<FirebaseHelper>([this](FirebaseHelper& helper) { helper.sdk = sdk; });
    Make<ui::UIManager>();
    Step();
    // One default is enough for the remote part of a start-up to complete; with none it ends as
    // Faulted.
    FirebaseHelper::defaultRemoteConfig = {{"timePlayToShowAds", 30}};
  }

  /// Runs a routine to its end, and says how long that took.
  float RunToEnd(Routine routine) {
    // The flag lives in this call and is set through a pointer by Watch, so the wait below has to
    // see the routine finish. Its limit of 30 s lies well above the 5 s time-outs used here.
    bool ended = false;
    const float start = static_cast<float>(Time::Now());
    ui::UIManager::DoStartCoroutine(Watch(std::move(routine), &ended));
    EXPECT_TRUE(RunUntil([&] { return ended; }, 30));
    return static_cast<float>(Time::Now()) - start;
  }

  // Takes the routine by value so that it is kept in the coroutine's own frame after the call
  // returns. The flag is set once the inner routine has ended, not when it has started.
  static Routine Watch(Routine routine, bool* ended) {
    co_await ui::UIManager::DoStartCoroutine(std::move(routine));
    *ended = true;
  }

  // The callback appends, so repeated reports stay visible in their order instead of replacing
  // each other.
  FirebaseHelper::StatusCallback Note() {
    return [this](FirebaseStatus status) { reports.push_back(status); };
  }

  std::shared_ptr<ThreadedAnalytics> sdk = std::make_shared<ThreadedAnalytics>();
  std::vector<FirebaseStatus> reports;
};

// The answer is prepared before the routine starts. The start-up then runs through analytics,
// remote defaults and messages in one go, and each leaves its own final status.
TEST_F(AnalyticsTest, AStartUpThatHearsBackTurnsAnalyticsOn) {
  sdk->dependency = DependencyStatus::Available;
  RunToEnd(FirebaseHelper::DoCheckStatus({}, true, 5));
  EXPECT_EQ(FirebaseHelper::Status(), FirebaseStatus::Available);
  EXPECT_EQ(FirebaseHelper::AnalyticStatus.Load(), FirebaseStatus::Initialized);
  EXPECT_EQ(FirebaseHelper::RemoteStatus.Load(), FirebaseStatus::Completed);
  EXPECT_EQ(FirebaseHelper::MessageStatus.Load(), FirebaseStatus::Completed);
  EXPECT_TRUE(sdk->collecting);
  // The single default set by the fixture has been handed to the service.
  EXPECT_EQ(sdk->defaults.size(), 1u);
}

// No answer is prepared here, so the routine has only its limit of 5 s to end it, and analytics
// stays where the start-up left it.
TEST_F(AnalyticsTest, AStartUpThatNeverHearsBackEndsAfterItsTimeOut) {
  const float took = RunToEnd(FirebaseHelper::DoCheckStatus({}, true, 5));
  EXPECT_NEAR(took, 5, 0.1f);
  EXPECT_EQ(FirebaseHelper::AnalyticStatus.Load(), FirebaseStatus::Initialing);
  FirebaseHelper::LogEvent("level_start");
  EXPECT_THAT(sdk->events, IsEmpty());
  // The refused event leaves one warning that names the current status.
  EXPECT_EQ(Logged("[Firebase] AnalyticStatus: Initialing"), 1);
  // An answer after the time-out marks the service available, and no more.
  sdk->AnswerLate(DependencyStatus::Available);
  Step();
  EXPECT_EQ(FirebaseHelper::Status(), FirebaseStatus::Available);
  // The routine that would have gone on to turn analytics on has already ended, so the gate stays
  // shut even though the service is available.
  EXPECT_EQ(FirebaseHelper::AnalyticStatus.Load(), FirebaseStatus::Initialing);
}

TEST_F(AnalyticsTest, AFailedCheckIsLoggedAndShownOnTheMainThread) {
  for (const std::optional<DependencyStatus> answer :
       {std::optional(DependencyStatus::UnavailableMissing), std::optional<DependencyStatus>()}) {
    // Cleared in each round, so the count after the loop covers just the last one, the answer
    // without a status.
    host.ClearLog();
    sdk->dependency = answer;
    RunToEnd(FirebaseHelper::DoCheckStatus({}, true, 5));
    // A bad answer and an empty one both leave the check unfinished instead of marking the service
    // available.
    EXPECT_EQ(FirebaseHelper::Status(), FirebaseStatus::Checking);
    EXPECT_EQ(FirebaseHelper::AnalyticStatus.Load(), FirebaseStatus::Initialing);
  }
  EXPECT_EQ(Logged("[Firebase] CheckDependencies: task NULL"), 1);
}

TEST_F(AnalyticsTest, EmptyDefaultsMakeTheFetchWaitOutItsTimeOut) {
  sdk->dependency = DependencyStatus::Available;
  FirebaseHelper::defaultRemoteConfig.clear();
  RunToEnd(FirebaseHelper::DoCheckStatus({}, true, 5));
  // With nothing to set as defaults, the remote part fails although the dependency check went
  // well.
  EXPECT_EQ(FirebaseHelper::RemoteStatus.Load(), FirebaseStatus::Faulted);
  // The two numbers are the cache age in hours and the time-out in seconds. Nothing answers the
  // fetch, so the routine ends after 5 s.
  const float took = RunToEnd(FirebaseHelper::DoFetchRemoteData(Note(), 12, 5));
  EXPECT_NEAR(took, 5, 0.1f);
  EXPECT_THAT(reports, ElementsAre(FirebaseStatus::TimeOut));
  EXPECT_EQ(FirebaseHelper::RemoteStatus.Load(), FirebaseStatus::Fetching);
  // The fetch goes on, and its outcome still arrives.
  sdk->fetchAnswer({});
  // The time-out ends the waiting but does not cancel the fetch, so a caller has to be ready for a
  // second report.
  EXPECT_THAT(reports, ElementsAre(FirebaseStatus::TimeOut, FirebaseStatus::Completed));
}

TEST_F(AnalyticsTest, TheFetchReportsWhatTheServiceFound) {
  // The task and the info are separate answers from the service, and both can lead to a report.
  // The activation comes into play once a fetch has succeeded.
  struct Case {
    TaskResult task;
    FetchInfo info;
    TaskResult activation;
    std::vector<FirebaseStatus> reports;
  };
  using State = TaskResult::State;
  const TaskResult faulted{.state = State::Faulted, .errors = {{.code = 3, .text = "bad"}}};
  const FetchInfo success{.status = FetchInfo::Status::Success};
  // A failed task is reported first and the reason from the info second: Faulted with an Error
  // reason gives two reports. Throttling behind a finished task gives just TimeOut, a pending
  // fetch gives Fetching, and a failed activation turns a good fetch into Faulted.
  for (const Case& test : {
           Case{{}, success, {}, {FirebaseStatus::Completed}},
           Case{{}, success, faulted, {FirebaseStatus::Faulted}},
           Case{faulted,
                {.status = FetchInfo::Status::Failure, .reason = FetchInfo::Reason::Error},
                {},
                {FirebaseStatus::Faulted, FirebaseStatus::UnkownError}},
           Case{{.state = State::Canceled},
                {.status = FetchInfo::Status::Failure},
                {},
                {FirebaseStatus::Canceled, FirebaseStatus::UnAvailable}},
           Case{{},
                {.status = FetchInfo::Status::Failure, .reason = FetchInfo::Reason::Throttled},
                {},
                {FirebaseStatus::TimeOut}},
           Case{{}, {.status = FetchInfo::Status::Pending}, {}, {FirebaseStatus::Fetching}},
       }) {
    reports.clear();
    sdk->fetchInfo = test.info;
    sdk->activation = test.activation;
    FirebaseHelper::FetchAsync(Note(), 12);
    // Answers within the call, so the reports can be compared without a frame in between.
    sdk->fetchAnswer(test.task);
    EXPECT_EQ(reports, test.reports);
  }
}

TEST_F(AnalyticsTest, AThrottledFetchSetsTheRemoteStatus) {
  sdk->dependency = DependencyStatus::Available;
  RunToEnd(FirebaseHelper::DoCheckStatus({}, true, 5));
  sdk->fetchInfo = {.status = FetchInfo::Status::Failure, .reason = FetchInfo::Reason::Throttled};
  // Started without waiting for its end, because the answer has to be given while the routine is
  // still running.
  ui::UIManager::DoStartCoroutine(FirebaseHelper::DoFetchRemoteData(Note(), 12, 5));
  // Lets the routine reach its fetch, so that there is a request to answer.
  Step();
  sdk->fetchAnswer({});
  EXPECT_EQ(FirebaseHelper::RemoteStatus.Load(), FirebaseStatus::TimeOut);
  EXPECT_THAT(reports, ElementsAre(FirebaseStatus::TimeOut));
}

TEST_F(AnalyticsTest, OfflineAFetchThatOutlastsItsTimeOutIsNoInternet) {
  host.network = Reachability::NotReachable;
  // Stands in for a start-up that went well, so the missing network is what sets this time-out
  // apart from the plain TimeOut above.
  FirebaseHelper::RemoteStatus = FirebaseStatus::Completed;
  RunToEnd(FirebaseHelper::DoFetchRemoteData(Note(), 12, 5));
  EXPECT_THAT(reports, ElementsAre(FirebaseStatus::NoInternet));
}

TEST_F(AnalyticsTest, DebugModeFetchesWithoutACacheAndSendsNoEvents) {
  // Opens the gate first, so that the missing event is the work of debug mode and not of an
  // unfinished start-up.
  FirebaseHelper::AnalyticStatus = FirebaseStatus::Initialized;
  core::DebugMode::isDebugMode = true;
  FirebaseHelper::FetchAsync({}, 12);
  FirebaseHelper::LogEvent("level_start");
  FirebaseHelper::SetUser("Session", std::optional<std::string>("3"));
  // Debug mode replaces the 12 hours asked for with 0.
  EXPECT_THAT(sdk->fetchHours, ElementsAre(0));
  EXPECT_THAT(sdk->events, IsEmpty());
  // Debug mode holds back events but lets user properties through.
  EXPECT_EQ(sdk->properties.size(), 1u);
}

// A user property is a text, a bool or a whole number. A fraction has no overload to take it, since
// it would otherwise go as a bool.
template <class Value>
constexpr bool canSetUser = requires(Value value) { FirebaseHelper::SetUser("", value); };
static_assert(canSetUser<bool> && canSetUser<int> && canSetUser<std::int64_t>);
// Checked while compiling: an overload that accepts a fraction, or lets one turn into a bool,
// stops the build.
static_assert(!canSetUser<float> && !canSetUser<double> && !canSetUser<long double>);

TEST_F(AnalyticsTest, NamesAndValuesAreEncoded) {
  FirebaseHelper::AnalyticStatus = FirebaseStatus::Initialized;
  FirebaseHelper::LogEvent("VideoReward_Success",
                           FirebaseHelper::EventDictionary{{"Placement", "DefaultRewardedVideo"},
                                                           {"item", "ScaleCoin_2"},
                                                           {"greeting", "Hello World"},
                                                           {"group", "ABTest"},
                                                           {"count", 7},
                                                           {"total", std::int64_t(1) << 40},
                                                           {"speed", 0.5f},
                                                           {"exact", 0.5},
                                                           {"flag", true},
                                                           {"none", std::monostate()}});
  // The checks below index the first event, so the test must stop here if none was sent.
  ASSERT_EQ(sdk->events.size(), 1u);
  EXPECT_EQ(sdk->events[0].name, "videoreward_success");
  using P = EventParameter;
  // Texts are split before capitals and put in lower case, so ABTest becomes a_b_test, while
  // ScaleCoin_2 comes through unchanged. Whole numbers travel as 64 bits, which 1 << 40 needs, and
  // a float becomes a double. A double, a bool and a missing value arrive as empty texts.
  EXPECT_THAT(
      sdk->events[0].parameters,
      ElementsAre(P{"placement", std::string("default_rewarded_video")},
                  P{"item", std::string("ScaleCoin_2")}, P{"greeting", std::string("hello world")},
                  P{"group", std::string("a_b_test")}, P{"count", std::int64_t(7)},
                  P{"total", std::int64_t(1) << 40}, P{"speed", 0.5}, P{"exact", std::string()},
                  P{"flag", std::string()}, P{"none", std::string()}));
  // Event names are put in lower case but not split, and are cut after 32 characters: 40 letters
  // become 32, while 31 stay as they are.
  const std::string longName(40, 'A');
  FirebaseHelper::LogEvent(longName);
  FirebaseHelper::LogEvent(std::string(31, 'B'));
  FirebaseHelper::LogEvent("");
  EXPECT_EQ(sdk->events[1].name, std::string(32, 'a'));
  EXPECT_EQ(sdk->events[2].name, std::string(31, 'b'));
  // The empty name sent nothing, so the count stays at three.
  EXPECT_EQ(sdk->events.size(), 3u);
}

TEST_F(AnalyticsTest, APropertyBeforeStartUpIsDroppedForGood) {
  // The profile's properties reach the wrapper as the scene connects them.
  data::UserAnalysic::OnUserProperty.Add(
      *app, [](const std::string& title, const std::string& value) {
        FirebaseHelper::SetUser(title, std::optional<std::string>(value));
      });
  const auto warnings = [this] { return Logged("[Firebase] AnalyticStatus: Initialing"); };
  // Earlier steps may already have caused this warning, so the checks count from here.
  const int warned = warnings();
  // Raising the session by one changes the profile, which makes it report the property through the
  // handler above.
  data::DataManager::UserData()->SetSession(data::DataManager::UserData()->Session() + 1);
  EXPECT_EQ(warnings(), warned + 1) << "The profile's Session property is refused with a warning";
  FirebaseHelper::SetUser("Session", std::optional<std::string>());
  EXPECT_EQ(warnings(), warned + 2) << "So is a property without a value";
  FirebaseHelper::AnalyticStatus = FirebaseStatus::Initialized;
  FirebaseHelper::SetUser("Session", std::optional<std::string>());
  // The gate is open by now, so the last call is dropped for want of a value; the Session property
  // refused earlier is not sent again either.
  EXPECT_THAT(sdk->properties, IsEmpty()) << "Nothing is sent later, and no value is made up";
}

TEST_F(AnalyticsTest, RemoteValuesAreTypedAndMissingKeysHaveTheirMarks) {
  sdk->values = {{"speed", "0.12"},   {"negative", "-0.5"},
                 {"exponent", "1e3"}, {"comma", "0,5"},
                 {"blank", " 1"},     {"count", "42"},
                 {"empty", ""},       {"huge", "1" + std::string(60, '0')}};
  EXPECT_FLOAT_EQ(FirebaseHelper::RemoteGetValueFloat("speed"), 0.12f);
  // A number may consist of digits with a point. A sign, an exponent, a comma, a leading blank, an
  // absent key and a value too large for a float (1 with 60 zeros) give the same mark, so a caller
  // cannot tell these apart.
  for (const char* key : {"negative", "exponent", "comma", "blank", "missing", "huge"}) {
    EXPECT_EQ(FirebaseHelper::RemoteGetValueFloat(key), -9999) << key;
  }
  EXPECT_EQ(FirebaseHelper::RemoteGetValueInt("count"), 42);
  EXPECT_EQ(FirebaseHelper::RemoteGetValueInt("missing"), -9999);
  EXPECT_EQ(FirebaseHelper::RemoteGetValueString("missing"), "");
  // An empty value counts as no array, while 42 comes back as the bytes of its two characters and
  // not as a number.
  EXPECT_EQ(FirebaseHelper::RemoteGetValueArray("empty"), std::nullopt);
  EXPECT_EQ(FirebaseHelper::RemoteGetValueArray("count"), (Bytes{'4', '2'}));
}

TEST_F(AnalyticsTest, TheFirstWrapperKeepsItsPlaceAndPushMessagesReplaceEachOther) {
  FirebaseHelper* first = FirebaseHelper::instance;
  Make<FirebaseHelper>();
  Step();
  // The second wrapper has had its first frame and still did not take over the shared instance.
  EXPECT_EQ(FirebaseHelper::instance.Get(), first);

  FirebaseHelper::OnMessageReceived({.notification = PushMessage::Notification{"A", "a"}});
  FirebaseHelper::OnMessageReceived({.data = {{"coin", "50"}}});
  EXPECT_EQ(FirebaseHelper::firebaseMessage()->data.at("coin"), "50");
  // The second message had data but no notification. Nothing of the first is merged into it, so
  // the old notification is gone as well.
  EXPECT_EQ(FirebaseHelper::notification(), nullptr);
  FirebaseHelper::OnTokenReceived("secret-token");
  EXPECT_EQ(FirebaseHelper::FirebaseToken(), "secret-token");
  // The token can be read back but must not appear in the log.
  EXPECT_EQ(Logged("secret-token"), 0);
}

}  // namespace
}  // namespace nutmeg::services

/*
 * Checks the local analytics behind FirebaseHelper: remote values and their cache, the event file,
 * push messages and the parsing of the services settings. StartUp launches the game, waits until
 * its own start-up is over and then runs the status check and the fetch once more, with defaults
 * and reports under the test's control. Each launch therefore does the work twice, which is why
 * some log lines are expected two times. Files in the data folder outlast Relaunch, and the tests
 * use that to look at a second launch.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/state/game_state_manager.h"
#include "engine/base/text.h"
#include "host/local/local_analytics.h"
#include "host/local/services_config.h"
#include "host/local_test.h"
#include "services/analytics/firebase_helper.h"
#include "support/test_server.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::test {
namespace {

using services::FirebaseHelper;
using services::FirebaseStatus;
using testing::Contains;
using testing::ElementsAre;

// Before a second StartUp the test has to set done back to false; otherwise the wait in it would
// end at once and the reports would be looked at too early.
class LocalAnalyticsTest : public LocalTest {
 protected:
  /// Launches, and runs the start-up and the fetch as the launch does.
  void StartUp(const std::string& servicesJson = {}) {
    Launch(servicesJson);
    // The launch's own start-up comes first, so that the two do not overlap.
    ASSERT_TRUE(RunUntil(
        [] { return core::GameStateManager::CurrentState() != core::GameState::None; }, 20));
    // These replace the defaults after the launch's own start-up has finished with them, and
    // earlier reports are dropped, so that what is left belongs to the run below.
    FirebaseHelper::defaultRemoteConfig = {{"timePlayToShowAds", 30}, {"other", std::string("x")}};
    reports.clear();
    ui::UIManager::DoStartCoroutine(Run(this));
    ASSERT_TRUE(RunUntil([&] { return done; }, 20));
  }

  // The fetch begins once the status check has ended, and done is set last, after the report has
  // come in. The test is passed as a pointer because the routine goes on over many frames after
  // this call has returned.
  static Routine Run(LocalAnalyticsTest* test) {
    co_await ui::UIManager::DoStartCoroutine(FirebaseHelper::DoCheckStatus({}, true, 5));
    co_await ui::UIManager::DoStartCoroutine(FirebaseHelper::DoFetchRemoteData(
        [test](FirebaseStatus status) { test->reports.push_back(status); }, 12, 5));
    test->done = true;
  }

  // The file holds one JSON document per line. A missing file gives an empty list, and the empty
  // piece after the last line break is skipped. A damaged line throws and so fails the test.
  std::vector<nlohmann::json> LoggedLines() const {
    std::vector<nlohmann::json> lines;
    const auto text = Files::ReadText(dataFolder.Path() + "/analytics.jsonl");
    for (const std::string& line : Split(text.value_or(""), '\n')) {
      if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
  }

  TestServer server;
  std::vector<FirebaseStatus> reports;
  bool done = false;
};

TEST_F(LocalAnalyticsTest, RemoteValuesComeFromTheServerAndAreCached) {
  // The server leaves out "other", which must keep its default, and sends a whole number, a text
  // and a fraction to cover the three ways of reading. A name that neither side knows gives
  // missingNumber.
  const std::string url =
      server.Serve("/config", R"({"timePlayToShowAds": 45, "ABTesting": "B", "speed": 0.12})");
  const std::string services = R"({"remoteConfigUrl": ")" + url + R"("})";
  StartUp(services);
  EXPECT_THAT(reports, ElementsAre(FirebaseStatus::Completed));
  EXPECT_EQ(FirebaseHelper::RemoteGetValueInt("timePlayToShowAds"), 45);
  EXPECT_EQ(FirebaseHelper::RemoteGetValueString("ABTesting"), "B");
  EXPECT_FLOAT_EQ(FirebaseHelper::RemoteGetValueFloat("speed"), 0.12f);
  EXPECT_EQ(FirebaseHelper::RemoteGetValueString("other"), "x");
  EXPECT_EQ(FirebaseHelper::RemoteGetValueInt("missing"), FirebaseHelper::missingNumber);

  // Within the 12 hours of the cache, the next launch asks nobody.
  Relaunch();
  done = false;
  StartUp(services);
  EXPECT_THAT(reports, ElementsAre(FirebaseStatus::Completed));
  // One request serves the whole test, although the start-ups of the launches fetch as well.
  EXPECT_EQ(server.RequestCount("/config"), 1);
  EXPECT_EQ(FirebaseHelper::RemoteGetValueInt("timePlayToShowAds"), 45);
}

TEST_F(LocalAnalyticsTest, ABadRemoteDocumentLeavesTheDefaults) {
  // The three bodies fail in different ways: valid JSON that is not an object, text that is not
  // JSON, and an object whose value is itself an object.
  for (const std::string body : {"[1, 2]", "{not json", R"({"nested": {"a": 1}})"}) {
    const std::string url = server.Serve("/config", body);
    // The log is emptied for each body, because the count of two below is meant for this body
    // alone.
    host.ClearLog();
    StartUp(R"({"remoteConfigUrl": ")" + url + R"("})");
    EXPECT_THAT(reports, Contains(FirebaseStatus::UnkownError)) << body;
    EXPECT_EQ(FirebaseHelper::RemoteGetValueInt("timePlayToShowAds"), 30) << body;
    // Once for the launch's own start-up, which may still be under way, and once for this one.
    const auto twice = [this] { return Logged("the remote document is not valid") == 2; };
    EXPECT_TRUE(RunUntil(twice, 10)) << body;
    Relaunch();
    done = false;
  }
}

TEST_F(LocalAnalyticsTest, OverlappingFetchesAreEachAnswered) {
  const auto analytics = std::make_shared<host::LocalAnalytics>(
      dataFolder.Path(), server.Serve("/config", R"({"speed": 2})"));
  int answers = 0;
  // Both calls are made before a frame has run, so the second finds the first still under way. The
  // age of 0 leaves no cached answer to fall back on, and both callbacks must be called.
  analytics->Fetch(0, [&](const services::TaskResult&) { ++answers; });
  analytics->Fetch(0, [&](const services::TaskResult&) { ++answers; });
  EXPECT_TRUE(RunUntil([&] { return answers == 2; }, 10));
  // The fetched values are read after Activate, which puts them into use.
  analytics->Activate([](const services::TaskResult&) {});
  EXPECT_EQ(analytics->Value("speed").integer, 2);
}

TEST_F(LocalAnalyticsTest, WithoutAnAddressTheDefaultsHold) {
  StartUp();
  // Having no address to ask counts as a completed fetch and not as an error.
  EXPECT_THAT(reports, ElementsAre(FirebaseStatus::Completed));
  EXPECT_EQ(FirebaseHelper::RemoteGetValueInt("timePlayToShowAds"), 30);
}

TEST_F(LocalAnalyticsTest, EventsAndPropertiesReachTheFileEncoded) {
  StartUp();
  FirebaseHelper::LogEvent(
      "VideoReward_Success",
      FirebaseHelper::EventDictionary{
          {"Placement", "DefaultRewardedVideo"}, {"item", "ScaleCoin_2"}, {"level", 3}});
  FirebaseHelper::SetUser("ad_total", 4);
  const auto lines = LoggedLines();
  // Names are lower-cased: "Placement" becomes "placement", and the event's own name keeps its
  // single underscore. The placement's value is also split into words, from "DefaultRewardedVideo"
  // to "default_rewarded_video", while the item's value stays as it was.
  const nlohmann::json event = {
      {"placement", "default_rewarded_video"}, {"item", "ScaleCoin_2"}, {"level", 3}};
  bool sawEvent = false, sawProperty = false;
  for (const auto& line : lines) {
    // The launch writes lines of its own, so the file is searched and not compared as a whole.
    // Lines without an event fall back to an empty name, and the parameters are looked up only
    // where the name fits. The number 4 set as a user property arrives as the text "4".
    sawEvent |= line.value("event", "") == "videoreward_success" && line["parameters"] == event;
    sawProperty |= line.value("userProperty", "") == "ad_total" && line["value"] == "4";
  }
  EXPECT_TRUE(sawEvent);
  EXPECT_TRUE(sawProperty);
}

TEST_F(LocalAnalyticsTest, TheFileStaysBounded) {
  host::LocalAnalytics analytics(dataFolder.Path(), "");
  analytics.SetAnalyticsCollectionEnabled(true);
  const std::vector<services::EventParameter> parameters{{"text", std::string(200, 'a')}};
  // With 200 characters of text in each, these events come to more than 2.4 million bytes.
  for (int i = 0; i < 12000; ++i) analytics.LogEvent("filler", parameters);
  namespace fs = std::filesystem;
  const auto size = [&](const char* name) { return fs::file_size(dataFolder.Path() + "/" + name); };
  // A file may pass the limit by about one line, hence the 400. Asking for the size of a missing
  // file throws, so the second check also proves that an older log has been put aside.
  EXPECT_LE(size(host::LocalAnalytics::logName), host::LocalAnalytics::maxLogBytes + 400);
  EXPECT_LE(size(host::LocalAnalytics::olderLogName), host::LocalAnalytics::maxLogBytes + 400);
}

TEST_F(LocalAnalyticsTest, APushMessageArrivesOnceAtLaunch) {
  Files::Write(dataFolder.Path() + "/push.json",
               R"({"title": "A gift", "body": "50 diamonds", "data": {"coin": "50"}})");
  StartUp();
  const auto message = FirebaseHelper::firebaseMessage();
  // The test stops here if there is no message, since the next line reads through the pointer.
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->data.at("coin"), "50");
  EXPECT_EQ(FirebaseHelper::notification()->title, "A gift");
  // The message was used up by the first launch, so the second must find none even though the data
  // folder is the same.
  Relaunch();
  done = false;
  StartUp();
  EXPECT_EQ(FirebaseHelper::firebaseMessage(), nullptr);
}

TEST_F(LocalAnalyticsTest, BadFilesOfTheDeviceGiveOneLineAndTheDefaults) {
  Files::Write(dataFolder.Path() + "/push.json", "{\"data\": 3}");
  StartUp(R"({"ads": "sometimes", "adAppKey": "secret-key"})");
  EXPECT_EQ(FirebaseHelper::firebaseMessage(), nullptr);
  // Once for the launch's own start-up, which may still be under way, and once for this one.
  EXPECT_TRUE(RunUntil([this] { return Logged("push.json is not a push message") == 2; }, 10));
  // The settings are read once per launch, so their complaint comes once, while the push message
  // is looked for by both start-ups.
  EXPECT_EQ(Logged("services.json is not valid"), 1);
  // The complaint about the settings must not quote them, or the app key would end up in the log.
  EXPECT_EQ(Logged("secret-key"), 0);
}

TEST(ServicesJson, StoreAddressesHaveTheStoresAsDefaultsAndMustBeWebAddresses) {
  const services::ServiceSettings defaults = host::ServicesConfig::Parse("{}").settings;
  EXPECT_EQ(defaults.storeHostAndroid, "https://play.google.com");
  EXPECT_EQ(defaults.storeHostIOS, "https://apps.apple.com");
  const services::ServiceSettings set =
      host::ServicesConfig::Parse(
          R"({"storeHostAndroid": "https://store.example.com", "studioUrl": "https://example.com"})")
          .settings;
  // Setting one address leaves the other store at its default.
  EXPECT_EQ(set.storeHostAndroid, "https://store.example.com");
  EXPECT_EQ(set.storeHostIOS, defaults.storeHostIOS);
  EXPECT_EQ(set.studioUrl, "https://example.com");
  // An address with another scheme and a value that is not text are both refused with an
  // exception, not replaced by the default.
  for (const char* file : {R"({"storeHostIOS": "file:///etc"})", R"({"studioUrl": 3})"}) {
    EXPECT_THROW(host::ServicesConfig::Parse(file), std::invalid_argument) << file;
  }
}

TEST(ServicesJson, AStoreHostIsASchemeAndAHostWithoutASlash) {
  const auto parse = [](const std::string& key, const std::string& value) {
    // Building the document with the JSON library escapes the line break and the spaces in the
    // values below, so it is the address that gets judged and not broken JSON.
    return host::ServicesConfig::Parse(nlohmann::json{{key, value}}.dump()).settings;
  };
  // A port, a host without a dot and capital letters are accepted, and the text is kept exactly as
  // written.
  for (const char* good : {"https://play.google.com", "http://store.example-1.com:8080",
                           "HTTPS://Apps.Apple.com", "http://localhost"}) {
    EXPECT_EQ(parse("storeHostAndroid", good).storeHostAndroid, good);
    EXPECT_EQ(parse("storeHostIOS", good).storeHostIOS, good);
  }
  // Refused are an empty host, anything after the host such as a slash, path or query, spaces and
  // line breaks, an empty or non-numeric port, a user name, and a missing or different scheme.
  // Both keys follow the same rule.
  for (const char* bad :
       {"https://", "https://:443", "https://store.example.com/", "https://store.example.com/apps",
        "https://store example.com", "https://store.example.com\n", " https://store.example.com",
        "https://store.example.com:", "https://store.example.com:port", "https://a@b.com",
        "https://store.example.com?q=1", "ftp://store.example.com", "store.example.com"}) {
    for (const char* key : {"storeHostAndroid", "storeHostIOS"}) {
      EXPECT_THROW(parse(key, bad), std::invalid_argument) << key << ": " << bad;
    }
  }
}

}  // namespace
}  // namespace nutmeg::test

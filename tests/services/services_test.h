/*
 * Gives tests of ads and analytics a ready set of services whose outside ends are fakes.
 * `ServicesTest` builds the game state, the data store and one node with the analytics and ad
 * components, and plugs `FakeAnalytics` and `FakeMediation` into them. The fakes note what they
 * are asked in public members. They answer from flags and values that the test sets, or keep a
 * callback for the test to call. The networks start only when a test calls `InitAds`.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/game_state_manager.h"
#include "data/store/data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/iron_helper.h"
#include "services/ads/max_helper.h"
#include "services/analytics/firebase_helper.h"
#include "support/engine_test.h"

namespace nutmeg::services {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// An ad network that does what the test says, and notes what it was asked.
class FakeMediation final : public AdMediation {
 public:
  void Init(const std::string& key) override { appKeys.push_back(key); }
  std::string AdvertiserId() override { return "advertiser"; }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  bool IsRewardedVideoAvailable() override { return rewardedAvailable; }
  // Showing only notes the placement and reports no result. Rewarded videos and interstitials
  // share `shown`, which keeps their order, but only the placement tells them apart.
  void ShowRewardedVideo(const std::string& placement) override { shown.push_back(placement); }
  bool IsInterstitialReady() override { return interstitialReady; }
  void LoadInterstitial() override { ++interstitialLoads; }
  void ShowInterstitial(const std::string& placement) override { shown.push_back(placement); }
  void LoadBanner() override { ++bannerLoads; }
  void DisplayBanner() override {}
  void DestroyBanner() override { ++bannerRemovals; }

  bool rewardedAvailable = true;
  bool interstitialReady = true;
  std::vector<std::string> appKeys, shown;
  std::vector<bool> pauses;
  int interstitialLoads = 0, bannerLoads = 0, bannerRemovals = 0;
};

/// Events and properties as the analytics service received them.
class FakeAnalytics : public AnalyticsSdk {
 public:
  struct Event {
    std::string name;
    std::vector<EventParameter> parameters;
  };

  // The callback is kept, not called, so the test decides when the check ends and with what
  // status. Calling `dependencyAnswer` before the code under test has asked would throw, since an
  // empty `std::function` can't be called.
  void CheckAndFixDependencies(std::function<void(std::optional<DependencyStatus>)> done) override {
    dependencyAnswer = std::move(done);
  }
  void SetAnalyticsCollectionEnabled(bool on) override { collecting = on; }
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
    events.push_back({name, parameters});
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    properties.emplace_back(name, value);
  }
  void SetUserId(const std::string& /*id*/) override {}
  void SetDefaults(const std::map<std::string, RemoteDefault>& values, TaskDone done) override {
    defaults = values;
    // Setting defaults and activating finish inside the call, while a fetch or a permission
    // request waits for the test to answer.
    done({});
  }
  void Fetch(double hours, TaskDone done) override {
    fetchHours.push_back(hours);
    // Only the latest callback is kept: a second fetch replaces an unanswered first one, though
    // `fetchHours` lists both.
    fetchAnswer = std::move(done);
  }
  FetchInfo LastFetchInfo() const override { return fetchInfo; }
  void Activate(TaskDone done) override { done(activation); }
  std::optional<std::vector<std::string>> Keys() const override {
    std::vector<std::string> keys;
    // The map hands the keys out sorted, not in the order in which the test added them.
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
  }
  RemoteValue Value(const std::string& key) const override {
    // A key that isn't in `values` throws `std::out_of_range`, so a test has to add each value
    // that will be read.
    const std::string& text = values.at(key);
    std::int64_t number = 0;
    try {
      // `stoll` takes the leading digits, so "12abc" gives 12. Text without a number, or one too
      // large, throws, and `number` stays 0.
      number = std::stoll(text);
    } catch (const std::exception&) {
    }
    return {text, number, Bytes(text.begin(), text.end())};
  }
  void SubscribeMessaging(std::function<void(const std::string&)> onToken,
                          std::function<void(const PushMessage&)> onMessage) override {
    tokenHandler = std::move(onToken);
    messageHandler = std::move(onMessage);
  }
  void RequestNotificationPermission(TaskDone done) override { permissionAnswer = std::move(done); }
  void RequestAdvertisingId(AdvertisingIdDone done) override { done("ad-id", true, ""); }

  /// The names of the events sent so far.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const Event& event : events) names.push_back(event.name);
    return names;
  }

  std::function<void(std::optional<DependencyStatus>)> dependencyAnswer;
  TaskDone fetchAnswer, permissionAnswer;
  std::function<void(const std::string&)> tokenHandler;
  std::function<void(const PushMessage&)> messageHandler;
  bool collecting = false;
  std::vector<Event> events;
  std::vector<std::pair<std::string, std::string>> properties;
  std::map<std::string, RemoteDefault> defaults;
  std::vector<double> fetchHours;
  // Starts as a success; a test of a failed fetch has to change it before it calls `fetchAnswer`.
  FetchInfo fetchInfo{.status = FetchInfo::Status::Success};
  TaskResult activation;
  std::map<std::string, std::string> values;
};

/// The results that requests got, in order.
struct Results {
  std::vector<AdEvent> got;
  // The callback holds a pointer to this object, so the `Results` must stay in place and outlive
  // the requests it was given to. The two strings are dropped.
  AdResult Callback() {
    return
        [this](AdEvent result, const std::string&, const std::string&) { got.push_back(result); };
  }
};

/// The data store with the built-in catalogues, the analytics wrapper with analytics on, and the ad
/// facade with both helpers on one node.
class ServicesTest : public test::EngineTest {
 protected:
  ServicesTest() {
    Make<core::GameStateManager>();
    Make<data::DataManager>([](data::DataManager& store) { store.UseBuiltInAssets(); });
    Build(
        [this](Node& node) {
          // The fakes and the key are set within the recipe, so they are in place when the
          // components get their first hooks.
          node.Add<FirebaseHelper>().sdk = analytics;
          ads = &node.Add<AdsManager>();
          iron = &node.Add<IronHelper>();
          iron->sdk = mediation;
          iron->appIdANDROID = "android-key";
          node.Add<MaxHelper>();
        },
        "Services");
    Step();
    // The fake keeps the dependency callback without answering it, so the status is set by hand,
    // after the first frame's start-up. A test of the start-up itself can set it back.
    FirebaseHelper::AnalyticStatus = FirebaseStatus::Initialized;
  }

  /// Starts the networks, and lets their delayed set-ups run.
  void InitAds() {
    AdsManager::Init();
    // 2.1 seconds are 126 frames of 1/60 second, which takes in delays of up to two seconds.
    RunFor(2.1f);
  }

  // Members of this class are destroyed before `~EngineTest` ends the `App`. A component that uses
  // its fake while shutting down therefore needs a share of its own.
  std::shared_ptr<FakeMediation> mediation = std::make_shared<FakeMediation>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  // Plain pointers into the scene built above. They must not be used after a relaunch, which
  // starts with an empty scene.
  AdsManager* ads = nullptr;
  IronHelper* iron = nullptr;
};

}  // namespace nutmeg::services

/*
 * Follows AdsOpenManager from loading an ad to showing it, either at launch or on a return from
 * the background. The tests decide when a load ends with Deliver or Fail, then report on the
 * returned ad through its handlers. An ad delivered in time for the launch appears a frame later;
 * one that comes after Cancel waits for ReturnFromBackground and for the ad clock shared with
 * AdsManager.
 */
#include "engine/app/time.h"
#include "services/ads/ads_open_manager.h"
#include "services/services_test.h"

namespace nutmeg::services {
namespace {

class FakeAppOpenAd final : public AppOpenAd {
 public:
  // Counts the call and reports nothing back; the tests call onPresented, onDismissed or
  // onFailedToPresent themselves.
  void Show() override { ++shows; }
  int shows = 0;
};

class FakeAppOpenAds final : public AppOpenAds {
 public:
  // Remembers one callback, so a new load replaces one that is still open.
  void Load(const std::string& unit, LoadDone done) override {
    units.push_back(unit);
    pending = std::move(done);
  }
  /// Completes the pending load with a new ad, and returns it.
  std::shared_ptr<FakeAppOpenAd> Deliver() {
    auto ad = std::make_shared<FakeAppOpenAd>();
    // The stored callback is cleared before it is called, so a load begun inside it is kept and
    // not wiped afterwards. There must be an open load, as calling an empty std::function throws.
    std::exchange(pending, nullptr)(ad, std::nullopt);
    return ad;
  }
  void Fail() { std::exchange(pending, nullptr)(nullptr, LoadError{3, "No fill"}); }

  std::vector<std::string> units;
  LoadDone pending;
};

class AppOpenTest : public ServicesTest {
 protected:
  // The service and the unit are set before the first Step, in which the manager asks for its
  // first load.
  AppOpenTest() {
    Make<AdsOpenManager>([this](AdsOpenManager& manager) {
      manager.sdk = sdk;
      manager.androidId = "open-unit";
    });
    Step();
  }

  std::vector<std::string> Placements(const std::string& event) const {
    std::vector<std::string> placements;
    for (const auto& sent : analytics->events) {
      // Expects the placement to be the first parameter and a text; std::get throws on another
      // type.
      if (sent.name == event) placements.push_back(std::get<std::string>(sent.parameters[0].value));
    }
    return placements;
  }

  // The frame at the end gives the manager time to act on the return.
  void ReturnFromBackground() {
    app->SetBackground(true);
    app->SetBackground(false);
    Step();
  }

  std::shared_ptr<FakeAppOpenAds> sdk = std::make_shared<FakeAppOpenAds>();
};

TEST_F(AppOpenTest, TheFirstAdIsShownAFrameAfterItLoads) {
  EXPECT_THAT(sdk->units, ElementsAre("open-unit"));
  EXPECT_TRUE(*AdsOpenManager::IsLoading);
  const auto ad = sdk->Deliver();
  // The load alone does not show the ad; that is left to the next frame.
  EXPECT_EQ(ad->shows, 0);
  Step();
  EXPECT_EQ(ad->shows, 1);
  ad->onPresented();
  EXPECT_TRUE(*AdsOpenManager::IsShowing);
  EXPECT_THAT(Placements("ad_open_show"), ElementsAre("app_open"));
  ad->onDismissed();
  EXPECT_FALSE(*AdsOpenManager::IsShowing);
  // The next one loads, and waits; the ad clock has just been restarted.
  sdk->Deliver();
  ReturnFromBackground();
  EXPECT_THAT(Placements("ad_open_show"), ElementsAre("app_open"));
}

TEST_F(AppOpenTest, AnAdAfterTheLaunchGaveUpWaitsForTheNextReturn) {
  // Ends the launch's claim on the ad, so the one delivered next is kept for later and then
  // reported under pause instead of app_open.
  AdsOpenManager::Cancel();
  const auto ad = sdk->Deliver();
  Step(2);
  EXPECT_EQ(ad->shows, 0);
  EXPECT_TRUE(AdsOpenManager::IsAdAvailable());
  ReturnFromBackground();
  EXPECT_EQ(ad->shows, 1);
  EXPECT_THAT(Placements("ad_open_show"), ElementsAre("pause"));
}

TEST_F(AppOpenTest, NoAdRightAfterAnotherAd) {
  AdsOpenManager::Cancel();
  const auto ad = sdk->Deliver();
  Step(2);
  AdsManager::SetStatus(AdType::VideoReward, AdEvent::Close, "Continue", "a");
  ReturnFromBackground();
  EXPECT_EQ(ad->shows, 0);
  // Not due either, once another step was reported: the close restarted the ad clock.
  AdsManager::SetStatus(AdType::VideoReward, AdEvent::Load, "Continue", "a");
  ReturnFromBackground();
  EXPECT_EQ(ad->shows, 0);
  // Moves the clock back far enough for an ad to be due, which proves that the waiting ad was held
  // back and not lost.
  AdsManager::SetLastTimeShowAd(Time::LocalNow().AddSeconds(-30));
  ReturnFromBackground();
  EXPECT_EQ(ad->shows, 1);
}

TEST_F(AppOpenTest, WithoutSettingsTheIntervalIs15SecondsAndAFailedShowLoadsAgain) {
  AdsOpenManager::Cancel();
  const auto ad = sdk->Deliver();
  Step(2);
  // Without a game configuration the shorter built-in interval applies: 14 s is refused and 15 s
  // is due.
  data::DataManager::SetGameConfig(nullptr);
  AdsManager::SetLastTimeShowAd(Time::LocalNow().AddSeconds(-14));
  ReturnFromBackground();
  EXPECT_EQ(ad->shows, 0);
  AdsManager::SetLastTimeShowAd(Time::LocalNow().AddSeconds(-15));
  ReturnFromBackground();
  ASSERT_EQ(ad->shows, 1);

  ad->onFailedToPresent("gone");
  EXPECT_THAT(Placements("ad_open_show_failed"), ElementsAre("pause"));
  // An ad that failed to show is discarded, and its replacement is asked for at once.
  EXPECT_FALSE(AdsOpenManager::IsAdAvailable());
  EXPECT_EQ(sdk->units.size(), 2u);
  // The new one waits for the next return.
  const auto next = sdk->Deliver();
  Step(2);
  EXPECT_EQ(next->shows, 0);
}

TEST_F(AppOpenTest, AFailedLoadIsTriedAgainLaterWithoutAShow) {
  sdk->Fail();
  EXPECT_FALSE(*AdsOpenManager::IsLoading);
  EXPECT_EQ(Placements("ad_open_load_fail").size(), 1u);
  RunFor(29);
  EXPECT_EQ(sdk->units.size(), 1u);
  // Brings the time since the failure to 30.1 s; at 29 s no new load had been asked for.
  RunFor(1.1f);
  ASSERT_EQ(sdk->units.size(), 2u);
  const auto ad = sdk->Deliver();
  Step(2);
  // The launch's turn has passed by the time the second load succeeds, so the ad is kept and not
  // shown.
  EXPECT_EQ(ad->shows, 0);
}

}  // namespace
}  // namespace nutmeg::services

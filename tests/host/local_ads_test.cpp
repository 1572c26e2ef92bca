#include "data/store/data_manager.h"
#include "engine/app/time.h"
#include "host/local_test.h"
#include "scene/overlays/ad_banner.h"
#include "services/ads/ads_manager.h"
#include "services/ads/iron_helper.h"

namespace nutmeg::test {
namespace {

using services::AdEvent;
using services::AdsManager;
using testing::ElementsAre;
using testing::IsEmpty;

class LocalAdsTest : public LocalTest {
 protected:
  /// Launches, and starts the networks as the launch does.
  void Start(const std::string& servicesJson = {}) {
    Launch(servicesJson);
    // With every kind of ad, the launch shows an app-open ad first.
    RunFor(3.5f);
    AdsManager::Init();
    RunFor(2.5f);
  }
};

TEST_F(LocalAdsTest, AWatchedVideoPaysOnceAndAClosedOneNothing) {
  Start();
  Results watched;
  AdsManager::ShowVideoReward(watched.Callback(), "Test", "item");
  Step();
  EXPECT_TRUE(app->IsCovered());
  // Game time stands still under the ad, while the ad itself runs on and ends within the next 3.5
  // seconds.
  EXPECT_EQ(Time::Scale(), 0);
  RunFor(1.5f);
  Shot("ad_rewarded");
  RunFor(2);
  EXPECT_FALSE(app->IsCovered());
  EXPECT_THAT(watched.got, ElementsAre(AdEvent::Success));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(data::DataManager::UserData()->TotalAdRewarded(), 1);

  Results closed;
  AdsManager::ShowVideoReward(closed.Callback(), "Test", "item");
  Step(2);
  Tap("CloseAd");
  // This is longer than a whole video takes, so a reward that was merely late would still be
  // noticed.
  RunFor(4);
  EXPECT_FALSE(app->IsCovered());
  EXPECT_THAT(closed.got, IsEmpty());
  EXPECT_THAT(watched.got, ElementsAre(AdEvent::Success));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LocalAdsTest, AllAdsBringInterstitialsAndTheBanner) {
  Start(R"({"ads": "all"})");
  EXPECT_TRUE(scene::AdBanner::IsShown());
  // The app-open ad restarted the ad clock.
  AdsManager::SetLastTimeShowAd(Time::LocalNow().AddSeconds(-60));
  Results results;
  AdsManager::ShowInterstitial(results.Callback(), "Result", "stage");
  Step(2);
  EXPECT_TRUE(app->IsCovered());
  // An interstitial reports success as soon as it is up, while the rewarded video pays at its end;
  // closing it adds no second answer.
  EXPECT_THAT(results.got, ElementsAre(AdEvent::Success));
  Shot("ad_interstitial");
  RunFor(3.5f);
  EXPECT_FALSE(app->IsCovered());
  EXPECT_THAT(results.got, ElementsAre(AdEvent::Success));
  // The launch may not have taken the splash away yet.
  if (Node* splash = Find("Splash")) splash->SetActive(false);
  Step();
  Shot("ad_banner");
}

TEST_F(LocalAdsTest, ByDefaultThereAreNoInterstitials) {
  Start();
  EXPECT_FALSE(scene::AdBanner::IsShown());
  Results results;
  AdsManager::ShowInterstitial(results.Callback(), "Result", "stage");
  // The refusal comes within the call, before another frame has run.
  EXPECT_THAT(results.got, ElementsAre(AdEvent::NotAvailable));
  EXPECT_FALSE(app->IsCovered());
}

TEST_F(LocalAdsTest, FailingAdsFailOnce) {
  Start(R"({"ads": "fail"})");
  Results results;
  AdsManager::ShowVideoReward(results.Callback(), "Test", "item");
  Step(3);
  EXPECT_THAT(results.got, ElementsAre(AdEvent::Fail));
  // A failed ad must not leave the game standing still.
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace nutmeg::test

/*
 * Checks what AdsManager answers, and what it leaves behind, when interstitials, rewarded videos
 * and banners are asked for or fail. A test sets the ads up, makes a request with a Results
 * callback, then plays the network by calling handlers such as onRewarded on mediation. Answers
 * collect in Results in order of arrival, while the time scale, the music, the toast and the
 * analytics events show the side effects. Work that is put off needs Step or RunFor before its
 * outcome is checked. The last ad time decides whether an interstitial is due, so several tests
 * move it back first.
 */
#include <functional>

#include "engine/app/time.h"
#include "engine/audio/audio_source.h"
#include "music/players/music_manager.h"
#include "services/ads/ad_pause.h"
#include "services/ads/ads_banner_area.h"
#include "services/services_test.h"
#include "support/test_sounds.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::services {
namespace {

// Works on the local clock, like the other times the tests hand to SetLastTimeShowAd. The argument
// is negated, so 45 means 45 s before now.
DateTime SecondsAgo(double seconds) { return Time::LocalNow().AddSeconds(-seconds); }

// Feeds successes straight into SetStatus, so the count behind the waiting rule rises without a
// request, a callback or an ad on screen. A count of 0 reports nothing and leaves the shortest
// wait in force.
void ReportSuccesses(int count) {
  for (int i = 0; i < count; ++i)
    AdsManager::SetStatus(AdType::Interstitial, AdEvent::Success, "p", "i");
}

using AdsTest = ServicesTest;

// With one success the wait is 45 s: 44.9 s counts as 44 and is refused, exactly 45 is due. Five
// successes need the same 60 s as two, which shows where the growth ends.
TEST_F(AdsTest, TheFrequencyRuleWaitsLongerAfterEachSuccess) {
  struct Case {
    int successes;
    double secondsAgo;
    bool due;
  };
  // 30 s, then 45 s, then 60 s for good; whole seconds count.
  for (const Case& test :
       {Case{0, 30, true}, Case{0, 29.5, false}, Case{1, 44.9, false}, Case{1, 45, true},
        Case{2, 59.9, false}, Case{2, 60, true}, Case{5, 60, true}}) {
    // The cases give absolute numbers of successes, so each starts from a relaunch with new
    // managers. Successes left over from the case before would lengthen the wait.
    Relaunch();
    Make<core::GameStateManager>();
    Make<data::DataManager>([](data::DataManager& store) { store.UseBuiltInAssets(); });
    Make<AdsManager>();
    Step();
    ReportSuccesses(test.successes);
    // Set after the successes, so that whatever they did to the ad clock is overwritten by the
    // time under test.
    AdsManager::SetLastTimeShowAd(SecondsAgo(test.secondsAgo));
    EXPECT_EQ(AdsManager::IsTimeToShowAds(), test.due)
        << test.successes << " successes, " << test.secondsAgo << " s";
  }
}

TEST_F(AdsTest, TheFirstInterstitialIsDueAtOnceAndCompleteIsAlwaysDue) {
  EXPECT_TRUE(AdsManager::IsTimeToShowAds());
  // An ad shown this very moment closes the gate that was open while no ad time had been set.
  AdsManager::SetLastTimeShowAd(Time::LocalNow());
  EXPECT_FALSE(AdsManager::IsTimeToShowAds());
  // No time has passed since the refusal above, so the change to due comes from Complete alone.
  core::GameStateManager::Complete();
  EXPECT_TRUE(AdsManager::IsTimeToShowAds());
}

TEST_F(AdsTest, APlayerWithoutAdsGetsRewardsAtOnceAndNoInterstitials) {
  InitAds();
  // Set after the set-up, so the requests themselves have to take the flag into account.
  data::DataManager::UserData()->isRemovedAds = true;
  Results inter, reward;
  AdsManager::ShowInterstitial(inter.Callback(), "Result", "a");
  AdsManager::ShowVideoReward(reward.Callback(), "Continue", "a");
  // No ad has been shown yet, so the clock would allow this interstitial; the refusal comes from
  // the removed ads.
  EXPECT_THAT(inter.got, ElementsAre(AdEvent::NotTimeToShow));
  EXPECT_THAT(reward.got, ElementsAre(AdEvent::Success));
  // The reward was granted without a video: the network was not asked to show anything.
  EXPECT_THAT(mediation->shown, IsEmpty());
}

TEST_F(AdsTest, OfflineStopsInterstitialsOnlyAndKeepsTheEmptyPlacement) {
  InitAds();
  host.network = Reachability::NotReachable;
  Results inter, reward;
  AdsManager::ShowInterstitial(inter.Callback(), "", "a");
  // The offline check answers within the call, so no frame has to pass before the result is read.
  EXPECT_THAT(inter.got, ElementsAre(AdEvent::NotInternet));
  EXPECT_EQ(AdsManager::Status(), AdEvent::NotInternet);
  // The refused request still records its placement, and an empty name stays empty here.
  EXPECT_EQ(AdsManager::CurrentPlacement(), "");
  AdsManager::ShowVideoReward(reward.Callback(), "", "a");
  // The video is shown although the device is offline, and the network receives Default in place
  // of the empty name. The interstitial left no entry.
  EXPECT_THAT(mediation->shown, ElementsAre("Default"));
}

/// What the network does after a rewarded video has begun.
enum class Happening { Rewarded, Closed, ShowFailed };

// One order of network reports and the answers the callback should have received by the end. Empty
// results mean that the callback is not called at all.
struct RewardCase {
  std::vector<Happening> happenings;
  std::vector<AdEvent> results;
};

class RewardOrderTest : public ServicesTest, public testing::WithParamInterface<RewardCase> {};

// The game stands still from the request on, and whatever order the reports take, the scale has to
// be back at 1 and the callback answered no more than once.
TEST_P(RewardOrderTest, ARewardedVideoAnswersAtMostOnce) {
  InitAds();
  Results results;
  AdsManager::ShowVideoReward(results.Callback(), "Continue", "stage");
  EXPECT_EQ(Time::Scale(), 0);
  for (const Happening happening : GetParam().happenings) {
    switch (happening) {
      case Happening::Rewarded:
        mediation->onRewarded("Continue");
        break;
      case Happening::Closed:
        mediation->onRewardedClosed();
        break;
      case Happening::ShowFailed:
        mediation->onRewardedShowFailed(AdError{3, "gone"});
        break;
    }
    // Each report gets a frame of its own, so a reward that follows a close arrives after the
    // close has been dealt with, not together with it.
    Step();
  }
  // Further frames give a second, unwanted answer the chance to turn up before the results are
  // compared.
  Step(2);
  EXPECT_EQ(results.got, GetParam().results);
  EXPECT_EQ(Time::Scale(), 1);
}

using enum Happening;
// A close is not final: a reward that comes after it still gives Success, and a failure after it
// still gives Fail. A close alone answers nothing. Once an answer has been given, a second reward,
// or a reward after a failure, adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Orders, RewardOrderTest,
    testing::Values(RewardCase{{Rewarded, Closed}, {AdEvent::Success}},
                    RewardCase{{Closed, Rewarded}, {AdEvent::Success}}, RewardCase{{Closed}, {}},
                    RewardCase{{Rewarded, Rewarded, Closed}, {AdEvent::Success}},
                    RewardCase{{ShowFailed}, {AdEvent::Fail}},
                    RewardCase{{ShowFailed, Closed, Rewarded}, {AdEvent::Fail}},
                    RewardCase{{Closed, ShowFailed}, {AdEvent::Fail}}));

TEST_F(AdsTest, AnInterstitialAnswersOnceWhenItStarts) {
  InitAds();
  Results results;
  AdsManager::ShowInterstitial(results.Callback(), "Result", "stage");
  // Asking for the ad answers nothing yet; the callback waits until the network says whether the
  // ad started.
  EXPECT_THAT(results.got, IsEmpty());
  mediation->onInterstitialShowSucceeded();
  // This failure comes after the start has been reported, so it must not add a Fail behind the
  // Success.
  mediation->onInterstitialShowFailed(AdError{1, "late"});
  mediation->onInterstitialClosed();
  Step();
  EXPECT_THAT(results.got, ElementsAre(AdEvent::Success));
  EXPECT_EQ(Time::Scale(), 1);
  // The profile counts the interstitial once, in spite of the three reports about it.
  EXPECT_EQ(data::DataManager::UserData()->TotalAdInterstitial(), 1);
}

TEST_F(AdsTest, AClosedVideoLeavesItsCallbackToBeReplacedByTheNextRequest) {
  InitAds();
  Results first, second;
  AdsManager::ShowVideoReward(first.Callback(), "A", "");
  // Closing without a reward leaves the first callback waiting, as a reward may still follow. The
  // next request takes its place, so the reward for B reaches the second callback and not both.
  mediation->onRewardedClosed();
  AdsManager::ShowVideoReward(second.Callback(), "B", "");
  mediation->onRewarded("B");
  Step();
  EXPECT_THAT(first.got, IsEmpty());
  EXPECT_THAT(second.got, ElementsAre(AdEvent::Success));
}

TEST_F(AdsTest, NothingLoadedAnswersNotAvailableAndAsksForALoad) {
  InitAds();
  // Both formats are emptied after the set-up, so that the requests themselves find nothing to
  // show.
  mediation->rewardedAvailable = mediation->interstitialReady = false;
  Results inter, reward;
  // Read after the set-up, which may have asked for loads of its own; the check below is about the
  // one extra load.
  const int loads = mediation->interstitialLoads;
  AdsManager::ShowInterstitial(inter.Callback(), "Result", "a");
  AdsManager::ShowVideoReward(reward.Callback(), "Continue", "a");
  EXPECT_THAT(inter.got, ElementsAre(AdEvent::NotAvailable));
  EXPECT_THAT(reward.got, ElementsAre(AdEvent::NotAvailable));
  EXPECT_EQ(mediation->interstitialLoads, loads + 1);
}

// Were the handlers subscribed twice, the single reward below would be counted twice, giving a
// total of 2 in both the manager and the profile.
TEST_F(AdsTest, EachFormatSubscribesOnceHoweverItIsSetUp) {
  // A request before the delayed set-up sets the format up first; the set-up runs all the same.
  AdsManager::Init();
  Results results;
  AdsManager::ShowVideoReward(results.Callback(), "Continue", "a");
  // Long enough for the delayed set-up to run on top of the one that the request has already
  // caused.
  RunFor(2.1f);
  mediation->onRewarded("Continue");
  mediation->onRewardedClosed();
  Step();
  EXPECT_THAT(results.got, ElementsAre(AdEvent::Success));
  EXPECT_EQ(AdsManager::TotalSuccess(), 1);
  EXPECT_EQ(data::DataManager::UserData()->TotalAdRewarded(), 1);
}

// Follows the real sound output as well as the source's state, since a source that reports a pause
// could still be heard while the mixer fades.
TEST_F(AdsTest, TheMusicFallsSilentForAnAdAndGoesOnWhereItWas) {
  Make<music::MusicManager>({}, "Music");
  AudioSource& music = *music::MusicManager::AudioSourceReal();
  // A long clip, so that positions can be compared without reaching its end.
  music.SetClip(test::ClipOf({.seconds = 30}));
  music.Play();
  InitAds();
  const auto loudness = [this] { return test::Peak(host.Sound()); };
  // Without audible music to begin with, the silence checked later would prove nothing.
  ASSERT_GT(loudness(), 0.1f);

  for (const bool rewarded : {true, false}) {
    SCOPED_TRACE(rewarded ? "a video" : "an interstitial");
    // 100 s is beyond even the longest wait of 60 s, so the interstitial is due in its turn
    // although the video came just before it.
    AdsManager::SetLastTimeShowAd(Time::LocalNow().AddSeconds(-100));
    rewarded ? AdsManager::ShowVideoReward({}, "Continue", "a")
             : AdsManager::ShowInterstitial({}, "Result", "a");
    RunFor(0.5f);  // The mixer fades out over a few frames.
    // Taken once the fade is over. If the music kept running unheard, the position would have
    // moved on after the thirty frames that follow.
    const float at = music.HeardPosition();
    Step(30);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(loudness(), 0);
    EXPECT_EQ(music.HeardPosition(), at);

    rewarded ? mediation->onRewardedClosed() : mediation->onInterstitialClosed();
    RunFor(0.5f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(loudness(), 0.1f);
    // Half a second of play after the close should add about 0.5 s to the position; the 0.1 s of
    // slack covers the fade and the frame steps.
    EXPECT_NEAR(music.HeardPosition(), at + 0.5f, 0.1f) << "It goes on where it stopped";
  }

  // Music that the player had paused stays paused after an ad.
  music.Pause();
  // The player's own pause comes before the ad, so closing the ad must not be what starts the
  // music again.
  AdsManager::ShowVideoReward({}, "Continue", "a");
  mediation->onRewardedClosed();
  RunFor(0.5f);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(loudness(), 0);
}

TEST_F(AdsTest, AFailedLoadResumesOnlyWhatAnAdPaused) {
  InitAds();
  // A value that is neither 0 nor 1 shows up a stray pause as well as a stray resume when a load
  // fails with no ad on screen.
  Time::SetScale(0.25f);
  mediation->onInterstitialLoadFailed(AdError{509, "No fill"});
  EXPECT_EQ(Time::Scale(), 0.25f);
  EXPECT_FALSE(AdPause::IsPaused());
  // What an ad paused, its failure resumes.
  AdsManager::ShowInterstitial({}, "Result", "a");
  EXPECT_EQ(Time::Scale(), 0);
  mediation->onInterstitialShowFailed(AdError{520, "gone"});
  // Resuming after an ad sets the scale to 1; the 0.25 from before the ad is not brought back.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, FailedLoadsAreRetriedThreeTimes15SecondsApart) {
  mediation->interstitialReady = false;
  InitAds();
  const int loads = mediation->interstitialLoads;
  // The first three failures each lead to one more load, the fourth to none, so the counts run
  // loads + 1, + 2, + 3 and + 3.
  for (int failure = 1; failure <= 4; ++failure) {
    mediation->onInterstitialLoadFailed(AdError{509, "No fill"});
    // Slightly more than the 15 s delay, so that a retry that is due has run before the count is
    // read.
    RunFor(15.1f);
    EXPECT_EQ(mediation->interstitialLoads, loads + std::min(failure, 3)) << failure;
  }
  std::vector<std::string> failures;
  for (const auto& name : analytics->EventNames()) {
    if (name == "ad_interstitial_load_failed") failures.push_back(name);
  }
  // Four failures give three events: the one that finds the retries used up is not reported
  // either.
  EXPECT_EQ(failures.size(), 3u);
  // A ready ad refills the budget.
  mediation->onInterstitialReady();
  mediation->onInterstitialLoadFailed(AdError{509, "No fill"});
  RunFor(15.1f);
  // Three retries from the loop and one after the refill make four.
  EXPECT_EQ(mediation->interstitialLoads, loads + 4);
}

TEST_F(AdsTest, TheInterstitialRetriesAreRefilledByAReadyAdANotReadyRequestOrARewardedShow) {
  mediation->interstitialReady = false;
  InitAds();
  // Each entry is one way to give the retries back. The video entry includes its close, so it
  // covers the whole show and leaves nothing on screen for the next round.
  const std::vector<std::pair<const char*, std::function<void()>>> refills = {
      {"ready", [this] { mediation->onInterstitialReady(); }},
      {"not ready", [] { AdsManager::ShowInterstitial({}, "Result", "a"); }},
      {"rewarded show",
       [this] {
         AdsManager::ShowVideoReward({}, "Continue", "a");
         mediation->onRewardedClosed();
       }},
  };
  for (const auto& [name, refill] : refills) {
    // Puts the shared counter at its limit, as if the retries had been used up, without waiting
    // through three failures for each entry.
    IronHelper::InterCountTry = IronHelper::instance->interCountMax;
    int loads = mediation->interstitialLoads;
    mediation->onInterstitialLoadFailed(AdError{509, "No fill"});
    RunFor(15.1f);
    // Proves that the budget is really spent; otherwise the load after the refill could be a
    // leftover retry.
    EXPECT_EQ(mediation->interstitialLoads, loads) << "spent, before " << name;
    refill();
    // Read again because the refill may ask for a load itself, as a request that finds nothing
    // ready does.
    loads = mediation->interstitialLoads;
    mediation->onInterstitialLoadFailed(AdError{509, "No fill"});
    RunFor(15.1f);
    EXPECT_EQ(mediation->interstitialLoads, loads + 1) << "after " << name;
  }
}

TEST_F(AdsTest, AnInterstitialThatStartsOrIsMissingEndsTheLoadingToastAndAVideoOnceClosed) {
  // A bar with nothing to show but its time.
  Make<ui::UIToast>([](ui::UIToast& bar) {
    // The bar's parts are wired by hand before its first frame. One node serves as both the moving
    // part and the start position, as only the running time matters here.
    bar.mainTransform = bar.contentStartPos = bar.node;
    bar.deActive = bar.node.AddChild("Blocker");
    bar.contentTransform = bar.node.AddChild("Content");
    bar.contents = bar.node.Add<CanvasGroup>();
    bar.message = bar.node.Add<Text>();
  });
  InitAds();
  // A value above 0 means that the toast is still running, and 0 that it has been ended. It is
  // read anew at each check.
  const auto toastTime = [] { return *ui::UIToast::elapsedTime; };

  AdsManager::ShowVideoReward({}, "Continue", "a");
  mediation->onRewarded("Continue");
  Step();
  EXPECT_GT(toastTime(), 0) << "The video is still on screen";
  mediation->onRewardedClosed();
  // For a video the close ends the toast, not the reward, and it does so within the call.
  EXPECT_EQ(toastTime(), 0);
  mediation->rewardedAvailable = false;
  AdsManager::ShowVideoReward({}, "Continue", "a");
  // A video that is not available leaves the toast running, unlike a missing interstitial further
  // down.
  EXPECT_GT(toastTime(), 0);

  // The video just closed counts as a recent ad, so the clock is moved back to make the
  // interstitial due.
  AdsManager::SetLastTimeShowAd(Time::LocalNow().AddSeconds(-100));
  AdsManager::ShowInterstitial({}, "Result", "a");
  EXPECT_GT(toastTime(), 0);
  mediation->onInterstitialShowSucceeded();
  // An interstitial ends the toast as soon as it starts, before it is closed.
  EXPECT_EQ(toastTime(), 0);
  mediation->onInterstitialClosed();

  mediation->interstitialReady = false;
  AdsManager::SetLastTimeShowAd(Time::LocalNow().AddSeconds(-100));
  AdsManager::ShowInterstitial({}, "Result", "a");
  EXPECT_EQ(toastTime(), 0);
}

TEST_F(AdsTest, StepsAreSentAsEventsWithTheirPlacement) {
  InitAds();
  // Drops the events of the set-up, so that the last event below belongs to the request.
  analytics->events.clear();
  AdsManager::ShowVideoReward({}, "ScaleCoin_2", "stage");
  // Looked at before the reward is reported, since the reward adds further events behind this one.
  const auto& show = analytics->events.back();
  EXPECT_EQ(show.name, "videoreward_show");
  EXPECT_THAT(show.parameters, Contains(EventParameter{"placement", std::string("ScaleCoin_2")}));
  mediation->onRewarded("ScaleCoin_2");
  EXPECT_THAT(analytics->EventNames(), Contains("ad_success"));
  // One success is sent twice: under a general name, and under a name made of the network and the
  // format.
  EXPECT_THAT(analytics->EventNames(), Contains("ad_success_iron_videoreward"));
  // The number of rewarded videos goes out as a user property, written as text.
  EXPECT_THAT(analytics->properties,
              Contains(std::pair<std::string, std::string>("ad_rewarded", "1")));
}

TEST_F(AdsTest, WithoutAStageNothingIsReported) {
  // Without stage data the report of an offer is turned into NotAvailable, and no event leaves.
  data::DataManager::SetStageDatas(nullptr);
  AdsManager::SetStatus(AdType::VideoReward, AdEvent::Offer, "Continue", "a");
  EXPECT_EQ(AdsManager::Status(), AdEvent::NotAvailable);
  EXPECT_THAT(analytics->events, IsEmpty());
}

TEST_F(AdsTest, MaxAsDefaultHandsRequestsToIronOnlyWhenItIsReady) {
  // Both networks are listed and the default is chosen before the set-up, so the set-up already
  // sees them.
  ads->adsNetWork = {AdMobile::MAX, AdMobile::IRON};
  AdsManager::SetDefaultNetwork(AdMobile::MAX);
  InitAds();
  Results ready, notReady;
  AdsManager::ShowVideoReward(ready.Callback(), "Continue", "a");
  EXPECT_THAT(mediation->shown, ElementsAre("Continue"));
  // The hand-over has an event of its own, naming first the default network and then the one that
  // served the request.
  EXPECT_THAT(analytics->EventNames(), Contains("ad_videoreward_max_iron"));
  mediation->onRewardedClosed();
  mediation->rewardedAvailable = false;
  // The flag and the change report are set together, so the network counts as not ready whether it
  // is asked or listened to.
  mediation->onRewardedAvailabilityChanged(false);
  AdsManager::ShowVideoReward(notReady.Callback(), "Continue", "a");
  EXPECT_THAT(notReady.got, ElementsAre(AdEvent::NotAvailable));

  Results direct;
  analytics->events.clear();
  // Called directly, without AdsManager in between, it answers Fail at once and sends no event.
  MaxHelper::ShowRewarded(direct.Callback(), "x", "y");
  EXPECT_THAT(direct.got, ElementsAre(AdEvent::Fail));
  EXPECT_THAT(analytics->events, IsEmpty());
}

TEST_F(AdsTest, AListWithoutAServingNetworkAnswersNotAvailable) {
  ads->adsNetWork = {AdMobile::ADMOD};
  // The only entry in the list becomes the default although it cannot serve the request, which
  // then ends without anything shown.
  EXPECT_EQ(AdsManager::DefaultNetwork(), AdMobile::ADMOD);
  Results results;
  AdsManager::ShowVideoReward(results.Callback(), "Continue", "a");
  EXPECT_THAT(results.got, ElementsAre(AdEvent::NotAvailable));
  EXPECT_THAT(mediation->shown, IsEmpty());
}

TEST_F(AdsTest, FailuresAreSentUnderTheirOwnNamesAndTheBannerIsRetriedOnce) {
  InitAds();
  AdsManager::ShowVideoReward({}, "Continue", "a");
  mediation->onRewardedShowFailed(AdError{7, "gone"});
  AdsManager::ShowInterstitial({}, "Result", "a");
  mediation->onInterstitialShowFailed(AdError{8, "gone"});
  // The two formats name a failed show differently: the video sends load_failed, the interstitial
  // show_failed.
  EXPECT_THAT(analytics->EventNames(), Contains("ad_videoreward_load_failed"));
  EXPECT_THAT(analytics->EventNames(), Contains("ad_interstitial_show_failed"));

  const int loads = mediation->bannerLoads;
  mediation->onBannerLoadFailed(AdError{509, "No fill"});
  // A second failure in a row brings neither another load nor another event. No time passes in
  // between, so the one retry is asked for immediately.
  mediation->onBannerLoadFailed(AdError{509, "No fill"});
  EXPECT_EQ(mediation->bannerLoads, loads + 1);
  int reports = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const auto& name : analytics->EventNames()) reports += name == "banner_fail";
  EXPECT_EQ(reports, 1);
}

TEST_F(AdsTest, TheAppKeyIsASettingAndIsNotLogged) {
  InitAds();
  // The network was started once, with the key taken from the settings.
  EXPECT_THAT(mediation->appKeys, ElementsAre("android-key"));
  EXPECT_EQ(Logged("android-key"), 0);
}

TEST_F(AdsTest, BannerAreasMakeRoomOnceAndGiveItBackWithoutAds) {
  Node& parent = Build([](Node& node) { node.SetSize({1080, 1920}); }, "Parent");
  ads->parentTransform = parent;
  Node& area = Build(
      [&](Node& node) {
        node.SetParent(parent);
        node.SetAnchors({0, 0.1f}, {1, 1});
        node.Add<AdsBannerArea>();
      },
      "Area");
  // Gives the area its first frame before it is asked to make room.
  Step();
  ads->UpdateArea();
  // The second call must not add the banner's height again on top of the first.
  ads->UpdateArea();
  // The banner takes 68 units of the parent's height of 1920, about 0.035, so the lower anchor
  // rises from 0.1 to about 0.135.
  EXPECT_NEAR(area.AnchorMin().y, 0.1f + 68.f / 1920, 1e-5f);
  data::DataManager::UserData()->isVIP = true;
  const int removals = mediation->bannerRemovals;
  // A VIP has no ads: the same call now puts the anchor back and removes the banner.
  ads->UpdateArea();
  EXPECT_FLOAT_EQ(area.AnchorMin().y, 0.1f);
  EXPECT_EQ(mediation->bannerRemovals, removals + 1);
}

}  // namespace
}  // namespace nutmeg::services

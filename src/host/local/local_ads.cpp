/*
 * Plays the part of an ad network with cards drawn over the game. The `LocalAds` mode decides
 * which loads find an ad and which shows fail. Loads and refusals are answered through an inbox
 * after the call has returned, while events of a shown card come from the card's own callbacks.
 * Rewarded videos and interstitials share the `showing` flag, so one of them cannot open over the
 * other; app-open ads do not take part in it.
 */
#include "host/local/local_ads.h"

#include "engine/app/app.h"
#include "scene/overlays/ad_banner.h"
#include "scene/overlays/ad_card.h"

namespace nutmeg::host {
namespace {

using scene::AdCardRequest;
using services::AdError;

const AdError noFill{509, "No ads to show"};
const AdError failedToShow{520, "The placeholder ad failed to show"};

/// Ids that tell an advertiser nothing.
constexpr const char* anonymousId = "00000000-0000-0000-0000-000000000000";

void ShowCard(AdCardRequest request) { App::Current().Cover(scene::AdCard(std::move(request))); }

/// One app-open ad, ready to show.
class LocalAppOpenAd final : public services::AppOpenAd {
 public:
  explicit LocalAppOpenAd(LocalAds ads) : ads(ads) {}

  void Show() override {
    // The failure is reported within the call itself, not through an inbox.
    if (ads == LocalAds::Fail) {
      if (onFailedToPresent) onFailedToPresent(failedToShow.description);
      return;
    }
    // The card holds the ad until it has ended, whatever its owner does meanwhile.
    auto self = std::static_pointer_cast<LocalAppOpenAd>(Self());
    ShowCard({.kind = AdCardRequest::Kind::AppOpen,
              .onShown =
                  [self] {
                    if (self->onPresented) self->onPresented();
                    if (self->onImpressionRecorded) self->onImpressionRecorded();
                  },
              .onClosed =
                  [self] {
                    if (self->onDismissed) self->onDismissed();
                  }});
  }

  // Weak, so that the ad does not keep itself alive. `LocalAppOpenAds::Load` sets it straight
  // after creating the ad, and `Show` depends on it.
  std::weak_ptr<LocalAppOpenAd> self;

 private:
  std::shared_ptr<services::AppOpenAd> Self() { return self.lock(); }

  LocalAds ads;
};

}  // namespace

LocalAdMediation::LocalAdMediation(LocalAds ads) : ads(ads), inbox(Dispatcher::Open()) {}

void LocalAdMediation::Later(std::function<void(LocalAdMediation&)> action) {
  // The weak pointer drops the action if the provider is gone by then. It is empty unless a
  // `std::shared_ptr` owns the provider, so without one no action would run.
  inbox.Post([weak = weak_from_this(), action = std::move(action)] {
    if (const auto self = weak.lock()) action(*self);
  });
}

void LocalAdMediation::Init(const std::string& /*appKey*/) {
  started = true;
  // Videos are announced under `LocalAds::Fail` as well; there it is the show that fails.
  if (ads != LocalAds::None) {
    Later([](LocalAdMediation& self) { self.onRewardedAvailabilityChanged(true); });
  }
}

std::string LocalAdMediation::AdvertiserId() { return anonymousId; }

bool LocalAdMediation::IsRewardedVideoAvailable() {
  return started && !showing && ads != LocalAds::None;
}

void LocalAdMediation::ShowRewardedVideo(const std::string& placement) {
  // A refusal leaves `showing` alone, since it may belong to a card that is still up.
  if (!IsRewardedVideoAvailable() || ads == LocalAds::Fail) {
    Later([](LocalAdMediation& self) { self.onRewardedShowFailed(failedToShow); });
    return;
  }
  showing = true;
  // The card's callbacks hold the provider weakly, so an open card does not prolong its life, and
  // events after its end are dropped.
  const std::weak_ptr<LocalAdMediation> weak = weak_from_this();
  ShowCard({.kind = AdCardRequest::Kind::Rewarded,
            .onWatched =
                [weak, placement] {
                  if (const auto self = weak.lock()) self->onRewarded(placement);
                },
            .onClosed =
                [weak] {
                  if (const auto self = weak.lock()) {
                    // Cleared before the events go out, so a handler that asks for availability,
                    // or shows another video, is not refused on account of this card.
                    self->showing = false;
                    self->onRewardedClosed();
                    self->onRewardedAvailabilityChanged(true);
                  }
                }});
}

bool LocalAdMediation::IsInterstitialReady() { return started && interstitialLoaded && !showing; }

void LocalAdMediation::LoadInterstitial() {
  Later([](LocalAdMediation& self) {
    if (self.ads == LocalAds::All || self.ads == LocalAds::Fail) {
      // Set in the posted action, so the ad is not ready until that runs. Under `LocalAds::Fail`
      // the load succeeds and the failure comes with the show.
      self.interstitialLoaded = true;
      self.onInterstitialReady();
    } else {
      self.onInterstitialLoadFailed(noFill);
    }
  });
}

void LocalAdMediation::ShowInterstitial(const std::string& /*placement*/) {
  if (!IsInterstitialReady() || ads == LocalAds::Fail) {
    // A refused show uses up the loaded ad too. If one is loaded and shown while a video is up,
    // the show fails and another `LoadInterstitial` is needed.
    interstitialLoaded = false;
    Later([](LocalAdMediation& self) { self.onInterstitialShowFailed(failedToShow); });
    return;
  }
  interstitialLoaded = false;
  showing = true;
  const std::weak_ptr<LocalAdMediation> weak = weak_from_this();
  ShowCard({.kind = AdCardRequest::Kind::Interstitial,
            .onShown =
                [weak] {
                  if (const auto self = weak.lock()) self->onInterstitialShowSucceeded();
                },
            .onClosed =
                [weak] {
                  if (const auto self = weak.lock()) {
                    // Unlike a video, an interstitial is not available again after closing: the
                    // flag was cleared at the show, so the next one has to be loaded.
                    self->showing = false;
                    self->onInterstitialClosed();
                  }
                }});
}

void LocalAdMediation::LoadBanner() {
  Later([](LocalAdMediation& self) {
    // Banners fail at the load under `LocalAds::Fail`; in the modes other than that and
    // `LocalAds::All` there is simply no ad.
    if (self.ads == LocalAds::All) {
      self.onBannerLoaded();
    } else {
      self.onBannerLoadFailed(self.ads == LocalAds::Fail ? failedToShow : noFill);
    }
  });
}

void LocalAdMediation::DisplayBanner() { scene::AdBanner::Display(); }

void LocalAdMediation::DestroyBanner() { scene::AdBanner::Remove(); }

LocalAppOpenAds::LocalAppOpenAds(LocalAds ads) : ads(ads), inbox(Dispatcher::Open()) {}

void LocalAppOpenAds::Load(const std::string& /*adUnitId*/, LoadDone done) {
  inbox.Post([weak = weak_from_this(), done = std::move(done)] {
    const auto self = weak.lock();
    // When the provider has gone, `done` is not called at all.
    if (!self) return;
    // `LocalAds::Fail` hands over an ad as well, whose `Show` then reports the failure.
    if (self->ads == LocalAds::All || self->ads == LocalAds::Fail) {
      auto ad = std::make_shared<LocalAppOpenAd>(self->ads);
      ad->self = ad;
      done(ad, std::nullopt);
    } else {
      done(nullptr, LoadError{3, "No fill"});
    }
  });
}

}  // namespace nutmeg::host

/*
 * Loads one app-open ad at a time and shows it when the launch load completes or the game returns
 * from the background. `Load` asks the service, `OnLoaded` stores the ad or plans a retry, and
 * `ShowAdIfAvailable` decides whether `Present` runs. An ad that is dismissed or fails to present
 * is dropped and a new load starts. The class-wide flags keep loads and shows from overlapping,
 * and the ad clock of `AdsManager` spaces the shows.
 */
#include "services/ads/ads_open_manager.h"

#include <fmt/format.h>
#include "core/debug/debug_mode.h"
#include "data/store/data_manager.h"
#include "engine/app/device.h"
#include "engine/app/time.h"

#include "engine/base/text.h"
#include "engine/tween/tween.h"
#include "services/ads/ads_manager.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::services {
namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void AdsOpenManager::OnCreate() {
  instance = this;
  // Every platform other than Android gets the iPhone unit id. It must be chosen before `Load`,
  // which hands it to the service.
  adUnitId = Device::Info().platform == Platform::Android ? androidId : iphoneId;
  isInit = true;
  if (loadAtAwake) {
    Log::Info("AdsOpenManager Load at creation");
    Load(true);
  }
}

bool AdsOpenManager::IsAdAvailable() { return instance && instance->ad; }

// The bound is inclusive: with a limit of 15, an ad closed 14.9 seconds ago is too recent and one
// closed 15.0 seconds ago is not. The ad clock starts 600 seconds back, so limits up to 600 pass
// before any ad has moved it.
bool AdsOpenManager::IsTimeToShow() {
  const auto config = data::DataManager::GameConfig();
  const int limit = config ? config->timePlayToShowOpenAds : intervalWithoutSettings;
  const double seconds = Time::LocalNow() - AdsManager::LastTimeShowAd();
  const bool due = seconds >= limit;
  Log::Info("AdsOpenManager IsTimeToShowAds: " + Flag(due) + " LastTimeShowAd: " +
            FormatNumber(seconds, "#0.0") + " timePlayToShowOpenAds: " + std::to_string(limit));
  return due;
}

void AdsOpenManager::Load(bool showIfAvaible) {
  try {
    Log::Info("AdsOpenManager Load ShowIfAvaible " + Flag(showIfAvaible));
    // Cleared even if the next line turns the call away: a `Cancel` made earlier is forgotten,
    // while one made during the load still stops the first show attempt.
    IsTimeOut = false;
    if (ad || IsLoading || IsShowing) return;
    IsLoading = true;
    const double startedAt = Time::UnscaledNow();
    LogEvent("Ad_Open_Load", {{"placement", placementName}});
    // Caught below, where `IsLoading` is reset. No retry is planned on this path; a later
    // `ShowAdIfAvailable` asks again.
    if (!sdk) throw std::runtime_error("no app-open ad service");
    const Ref<AdsOpenManager> self = *this;
    sdk->Load(adUnitId,
              [self, startedAt, showIfAvaible](std::shared_ptr<AppOpenAd> loaded,
                                               const std::optional<AppOpenAds::LoadError>& error) {
                if (self) self->OnLoaded(std::move(loaded), error, startedAt, showIfAvaible);
              });
  } catch (...) {
    IsLoading = false;
    Log::CurrentException("AdsOpenManager Load");
  }
}

void AdsOpenManager::OnLoaded(std::shared_ptr<AppOpenAd> loaded,
                              const std::optional<AppOpenAds::LoadError>& error, double startedAt,
                              bool showIfAvaible) {
  try {
    IsLoading = false;
    const std::string seconds = FormatNumber(Time::UnscaledNow() - startedAt, "#0.0");
    // An error counts as a failure even if an ad came with it. Each failure plans another load 30
    // game seconds later; if an ad is held or loading by then, the guard in `Load` ends that try.
    if (!loaded || error) {
      const std::string reason = error ? error->message : "no ad";
      Log::Info(fmt::format("AdsOpenManager Failed to load the ad. (reason: {0} in {1})", reason,
                            seconds));
      FirebaseHelper::EventDictionary parameters{{"placement", placementName}};
      if (error) {
        parameters.emplace_back("errorCode", error->code);
        parameters.emplace_back("errorDescription", error->message);
      }
      parameters.emplace_back("load_time", seconds);
      LogEvent("Ad_Open_Load_Fail", parameters);
      // Tried again later, without a show: the next return from the background shows it.
      DelayedCall(*this, retryDelay, [this] { Load(false); });
      return;
    }
    ad = std::move(loaded);
    LogEvent("Ad_Open_Loaded", {{"placement", placementName}, {"load_time", seconds}});
    Log::Info("AdsOpenManager Load: isLoaded " + seconds);
    // The show goes through `ShowAdIfAvailable` one frame later, so the interval and a `Cancel`
    // made while loading are judged then.
    if (showIfAvaible) StartRoutine(WaitRequest([this] { ShowAdIfAvailable("app_open"); }));
  } catch (...) {
    Log::CurrentException("AdsOpenManager Load");
  }
}

Routine AdsOpenManager::WaitRequest(Action onDone) {
  co_await NextFrame();
  if (onDone) onDone();
}

// A pending `Cancel` uses up one attempt but keeps the ad, so the next attempt can show it. An ad
// that is not yet due also stays. Without an ad this only starts a load, and the result waits for
// another attempt.
void AdsOpenManager::ShowAdIfAvailable(const std::string& placement) {
  try {
    core::DebugMode::Log("AdsOpenManager ShowAdIfAvailable: " + Flag(IsAdAvailable()) +
                         " IsTimeOut: " + Flag(IsTimeOut) + " isShowingAd: " + Flag(IsShowing) +
                         " IsTimeToShow: " + Flag(IsTimeToShow()) + " placement: " + placement);
    placementName = placement;
    if (IsShowing) return;
    if (IsTimeOut) {
      IsTimeOut = false;
      return;
    }
    if (ad) {
      if (IsTimeToShow()) Present();
      return;
    }
    if (!IsLoading) Load(false);
  } catch (...) {
    Log::CurrentException("AdsOpenManager ShowAdIfAvailable");
  }
}

// `ad` must not be null here; `ShowAdIfAvailable` has checked it.
void AdsOpenManager::Present() {
  ui::UIToast::ShowLoading("Ads is showing...", 3);
  const Ref<AdsOpenManager> self = *this;
  AppOpenAd& shown = *ad;
  shown.onPresented = [self] {
    if (!self) return;
    self->LogEvent("Ad_Open_Success", {{"placement", self->placementName}});
    Log::Info("AdsOpenManager Displayed app open ad Success");
    IsShowing = true;
  };
  shown.onDismissed = [self] {
    if (!self) return;
    self->LogEvent("Ad_Open_Closed", {{"placement", self->placementName}});
    Log::Info("AdsOpenManager Closed app open ad");
    // The ad and `IsShowing` are cleared before `Load`, whose guard would otherwise refuse.
    // Setting the clock here makes the interval count from the closing, not the opening.
    self->ad = nullptr;
    IsShowing = false;
    AdsManager::SetLastTimeShowAd(Time::LocalNow());
    self->Load(false);
  };
  shown.onFailedToPresent = [self](const std::string& message) {
    if (!self) return;
    self->LogEvent("Ad_Open_Show_Failed", {{"placement", self->placementName}});
    Log::Info(fmt::format("AdsOpenManager Failed to present the ad (reason: {0})", message));
    // The ad clock is left alone, so a failed show does not delay the next one.
    self->ad = nullptr;
    self->Load(false);
  };
  shown.onImpressionRecorded = [] { Log::Info("AdsOpenManager Recorded ad impression"); };
  shown.onPaid = [](const std::string& currency, std::int64_t value) {
    Log::Info(fmt::format("AdsOpenManager Received paid event. (currency: {0}, value: {1}",
                          currency, value));
  };
  // The ad may end inside `Show`, and with it this reference.
  const std::shared_ptr<AppOpenAd> keep = ad;
  keep->Show();
  LogEvent("Ad_Open_Show", {{"placement", placementName}});
}

void AdsOpenManager::OnApplicationPause(bool paused) {
  if (paused || !isInit) return;
  const AdEvent status = AdsManager::Status();
  // With these statuses the pause may come from an ad of the facade, so no app-open ad follows it.
  if (status == AdEvent::Show || status == AdEvent::Success || status == AdEvent::Close) return;
  ShowAdIfAvailable("pause");
}

void AdsOpenManager::LogEvent(const std::string& eventName,
                              const FirebaseHelper::EventDictionary& eventParams) {
  FirebaseHelper::LogEvent(eventName, eventParams);
}

}  // namespace nutmeg::services

/*
 * Assembles the outside services under one node and passes on the providers and settings they work
 * with. User properties flow from the data layer to analytics, loaded cloud data flows back into
 * the data store, and the UI's share requests go to the platform bridge. AddServices returns the
 * ads manager because the canvas it needs is supplied separately, through AddServiceOverlays.
 */
#include "scene/wiring/services.h"

#include "data/profile/user_analysic.h"
#include "data/store/data_manager.h"
#include "scene/overlays/ad_banner.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_open_manager.h"
#include "services/ads/iron_helper.h"
#include "services/ads/max_helper.h"
#include "services/analytics/firebase_helper.h"
#include "services/bridges/picker_helper.h"
#include "services/bridges/plugin_helper.h"
#include "services/bridges/referrer_helper.h"
#include "services/games/gpgs_manager.h"
#include "services/notifications/notifi_manager.h"
#include "services/probes/att_helper.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::scene {

using namespace services;

namespace {

void AddAnalytics(Node& node, const ServiceProviders& providers) {
  auto& analytics = node.Add<FirebaseHelper>();
  analytics.sdk = providers.analytics;
  data::UserAnalysic::OnUserProperty.Add(
      analytics, [](const std::string& title, const std::string& value) {
        // SetUser takes an optional, and wrapping the string means that it receives a value even
        // when the text is empty.
        FirebaseHelper::SetUser(title, std::optional<std::string>(value));
      });
  // The capture copies the mediation handle, since the id may arrive after `providers` has gone
  // out of scope. Without mediation the id is dropped.
  FirebaseHelper::onAdvertisingId = [mediation = providers.adMediation](const std::string& id) {
    if (mediation) mediation->SetUserId(id);
  };
}

AdsManager& AddAds(Node& node, const ServiceProviders& providers) {
  auto& ads = node.Add<AdsManager>();
  auto& iron = node.Add<IronHelper>();
  iron.sdk = providers.adMediation;
  // The settings hold a single key, which serves both platform fields; the app-open unit below is
  // handled the same way.
  iron.appIdANDROID = iron.appIdIPHONE = providers.settings.adAppKey;
  node.Add<MaxHelper>();
  auto& appOpen = node.Add<AdsOpenManager>();
  appOpen.sdk = providers.appOpenAds;
  appOpen.androidId = appOpen.iphoneId = providers.settings.appOpenUnitId;
  return ads;
}

void AddGameServices(Node& node, const ServiceProviders& providers) {
  auto& games = node.Add<GPGSManager>();
  games.social = providers.social;
  games.defaultLeaderBoard = providers.settings.leaderboardId;
  // The data store takes over cloud data that arrives; the wrapper raises this when created.
  GPGSManager::OnLoaded.Add(games, data::DataManager::GoogleGameServices_OnLoaded);
  auto& notifications = node.Add<NotifiManager>();
  notifications.IsAutoCreate = true;
  NotiItem reminder("daily", "Your pitch is waiting", "Today's songs are ready to play.");
  reminder.titles = {"Your pitch is waiting", "The floodlights are on"};
  reminder.addDay = 1;
  reminder.addHour = 19;
  // Replaces the whole list, so this reminder is the only entry after this line.
  notifications.notiItems = {reminder};
}

// The `root` given here is the services node, so both bridge nodes end up beneath it.
void AddBridges(Node& root, const ServiceProviders& providers) {
  // Set before the helpers are added, so that the library is already in place when they are
  // created.
  PluginHelper::library = providers.android;
  // The library answers these two by name.
  root.AddChild("PickerHelper").Add<PickerHelper>();
  root.AddChild("ReferrerHelper").Add<ReferrerHelper>();
  ui::UIManager::shareBridge = AndroidPluginUtils::Share;
}

}  // namespace

AdsManager& AddServices(Node& root, const ServiceProviders& providers) {
  Node& node = root.AddChild("Services");
  AddAnalytics(node, providers);
  AdsManager& ads = AddAds(node, providers);
  AddGameServices(node, providers);
  node.Add<ATTHelper>();
  AddBridges(node, providers);
  return ads;
}

void AddServiceOverlays(Node& uiRoot, AdsManager& ads) {
  BuildAdBanner(uiRoot);
  ads.parentTransform = uiRoot;
}

}  // namespace nutmeg::scene

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/base.h"

namespace nutmeg::data {

/// Where a continued run resumes.
enum class RebornType : int { Continue = 0, Checkpoint = 1 };

/// How a continue is paid.
enum class RebornBy : int { Free = 0, Coin = 1, Diamond = 2, Ads = 3 };

struct AdsConfig {
  /// Seconds since the last ad before an interstitial may show.
  int timePlayToShowAds = 30;
  /// Seconds added to that for each ad shown already.
  int timePlayReduceToShowAds = 15;
  RebornType rebornType = RebornType::Continue;
  RebornBy rebornBy = RebornBy::Ads;

  static void Fields(auto& self, auto&& field) {
    field("timePlayToShowAds", self.timePlayToShowAds);
    field("timePlayReduceToShowAds", self.timePlayReduceToShowAds);
    field("rebornType", self.rebornType);
    field("rebornBy", self.rebornBy);
  }
};

/// The tunable settings. Remote configuration may overwrite them at launch.
struct GameConfig : AdsConfig {
  static constexpr std::string_view recordName = "GameConfig";

  float gameLevelMin = 0.6f;
  float gameLevelMax = 0.12f;
  /// The address of the remote stage list; empty for none.
  std::string gameStageUrl;
  /// Hearts at the start of a run, and after a continue.
  int liveAtStart = 3;
  int liveAtReborn = 1;
  /// 1 sends the first launch straight into a run.
  int playAtFirstTime = 1;
  int notiLocalHappyTime = 1;
  /// A build below this number shows the update box.
  int suggestUpdateVersion = 1909090100;
  /// Seconds that the launch waits for an app-open ad.
  int timeWaitToShowOpenAds = 5;
  /// Seconds since the last ad before an app-open ad may show.
  int timePlayToShowOpenAds = 30;

  static void Fields(auto& self, auto&& field) {
    AdsConfig::Fields(self, field);
    field("gameLevelMin", self.gameLevelMin);
    field("gameLevelMax", self.gameLevelMax);
    field("gameStageUrl", self.gameStageUrl);
    field("liveAtStart", self.liveAtStart);
    field("liveAtReborn", self.liveAtReborn);
    field("playAtFirstTime", self.playAtFirstTime);
    field("notiLocalHappyTime", self.notiLocalHappyTime);
    field("suggestUpdateVersion", self.suggestUpdateVersion);
    field("timeWaitToShowOpenAds", self.timeWaitToShowOpenAds);
    field("timePlayToShowOpenAds", self.timePlayToShowOpenAds);
  }
};

/// The built-in settings asset. Its `config` object itself becomes the live settings.
struct ConfigData {
  static constexpr std::string_view resourceName = "catalogues/settings";

  std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();

  static void Fields(auto& self, auto&& field) { field("config", self.config); }
};

}  // namespace nutmeg::data

#pragma once

#include <functional>
#include <string>

#include "core/helpers/enum_names.h"

namespace nutmeg::services {

/// One step of an ad. The names appear in analytics event names, spelled as here.
enum class AdEvent {
  Fail = -1,
  Load = 0,
  Offer = 1,
  Show = 2,
  Success = 3,
  Click = 4,
  Close = 5,
  Cancel = 6,
  NotInternet = 7,
  NotAvailable = 8,
  NotTimeToShow = 9,
};

enum class AdType { Interstitial = 0, VideoReward = 1, Banner = 2 };

/// The ad networks. No helper serves `ADMOD`.
enum class AdMobile { ADMOD = 0, IRON = 1, MAX = 2 };

/// `SINGLE` starts only the default network, `MULTI` every listed one.
enum class AdSupport { SINGLE = 0, MULTI = 1 };

/// The side on which banner areas make room.
enum class BannerPos { NONE = 0, TOP = 1, BOTTOM = 2 };

core::EnumTable<AdEvent> EnumEntries(AdEvent);
core::EnumTable<AdType> EnumEntries(AdType);
core::EnumTable<AdMobile> EnumEntries(AdMobile);
core::EnumTable<AdSupport> EnumEntries(AdSupport);
core::EnumTable<BannerPos> EnumEntries(BannerPos);

using core::NameOf;

/// (type, event, placement, item) of an ad step.
using AdsDelegate = std::function<void(AdType, AdEvent, const std::string&, const std::string&)>;
/// The one result of an ad request, with its placement and item.
using AdResult = std::function<void(AdEvent, const std::string&, const std::string&)>;

}  // namespace nutmeg::services

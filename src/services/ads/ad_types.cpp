/*
 * Gives every ad enum here a static table that pairs its values with their names. The enum
 * parameter is unnamed because only its type matters: it picks the overload.
 */
#include "services/ads/ad_types.h"

namespace nutmeg::services {

core::EnumTable<AdEvent> EnumEntries(AdEvent) {
  using enum AdEvent;
  // The array has static storage, so it outlives the call that returns it.
  static constexpr core::EnumEntry<AdEvent> entries[] = {{Fail, "Fail"},
                                                         {Load, "Load"},
                                                         {Offer, "Offer"},
                                                         {Show, "Show"},
                                                         {Success, "Success"},
                                                         {Click, "Click"},
                                                         {Close, "Close"},
                                                         {Cancel, "Cancel"},
                                                         {NotInternet, "NotInternet"},
                                                         {NotAvailable, "NotAvailable"},
                                                         {NotTimeToShow, "NotTimeToShow"}};
  return entries;
}

// `AdsManager::SetStatus` joins this name to the event's, so `VideoReward` with `Close` is logged
// as "VideoReward_Close". Changing a string here starts a different analytics event.
core::EnumTable<AdType> EnumEntries(AdType) {
  using enum AdType;
  static constexpr core::EnumEntry<AdType> entries[] = {
      {Interstitial, "Interstitial"}, {VideoReward, "VideoReward"}, {Banner, "Banner"}};
  return entries;
}

core::EnumTable<AdMobile> EnumEntries(AdMobile) {
  using enum AdMobile;
  // The fallback event in `AdsManager` writes "iron" and "max" by itself, so it does not follow
  // these strings.
  static constexpr core::EnumEntry<AdMobile> entries[] = {
      {ADMOD, "ADMOD"}, {IRON, "IRON"}, {MAX, "MAX"}};
  return entries;
}

core::EnumTable<AdSupport> EnumEntries(AdSupport) {
  using enum AdSupport;
  static constexpr core::EnumEntry<AdSupport> entries[] = {{SINGLE, "SINGLE"}, {MULTI, "MULTI"}};
  return entries;
}

core::EnumTable<BannerPos> EnumEntries(BannerPos) {
  using enum BannerPos;
  static constexpr core::EnumEntry<BannerPos> entries[] = {
      {NONE, "NONE"}, {TOP, "TOP"}, {BOTTOM, "BOTTOM"}};
  return entries;
}

}  // namespace nutmeg::services

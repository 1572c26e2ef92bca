/*
 * Routes the numeric setters through two helpers: StoreAndSend for the versions, and Count, which
 * first drops values of 0 or less, for the running totals. The test group and the source are
 * strings and carry their own checks.
 */
#include "data/profile/user_analysic.h"

#include <array>

#include "data/records/counting.h"
#include "engine/base/random.h"

namespace nutmeg::data {

void UserAnalysic::SetVersionInstall(int value) {
  StoreAndSend(versionInstall, value, "Version_Install");
}

void UserAnalysic::SetVersionCurrent(int value) {
  StoreAndSend(versionCurrent, value, "Version_Current");
}

void UserAnalysic::SetSession(int value) { Count(session, value, "Session"); }

void UserAnalysic::SetTotalPlay(std::int64_t value) { Count(totalPlay, value, "Total_Play"); }

void UserAnalysic::SetTotalTimePlay(std::int64_t value) {
  Count(totalTimePlay, value, "Total_TimePlay");
}

void UserAnalysic::SetTotalAdInterstitial(std::int64_t value) {
  Count(totalAdInterstitial, value, "Ad_Interstitial");
}

void UserAnalysic::SetTotalAdRewarded(std::int64_t value) {
  Count(totalAdRewarded, value, "Ad_Rewarded");
}

void UserAnalysic::SetTotalAdBanner(std::int64_t value) {
  Count(totalAdBanner, value, "Ad_Banner");
}

std::string UserAnalysic::ABTesting() {
  static constexpr std::array groups{"A", "B", "C"};
  // The size, 3, is passed as the upper bound, so this relies on Range leaving it out; index 3
  // would be past the end.
  if (abTesting.empty()) abTesting = groups[Random::Range(0, static_cast<int>(groups.size()))];
  OnUserProperty("AB_Testing", abTesting);
  return abTesting;
}

void UserAnalysic::SetABTesting(const std::string& group) {
  // An empty abTesting means that no group has been chosen yet, so an empty group cannot count as
  // a choice.
  if (group.empty() || !abTesting.empty()) return;
  OnUserProperty("AB_Testing", group);
  abTesting = group;
}

void UserAnalysic::SetSource(const std::string& value) {
  if (value.empty() || value == source) return;
  OnUserProperty("User_Source", value);
  source = value;
}

void UserAnalysic::MendAnalyticsCounters() {
  // Clamps without sending anything: a session of -5 becomes 0.
  MendCounters(session, totalPlay, totalTimePlay, totalAdInterstitial, totalAdRewarded,
               totalAdBanner);
}

}  // namespace nutmeg::data

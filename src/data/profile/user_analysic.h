#pragma once

#include <cstdint>
#include <string>

#include "engine/base/class_wide.h"
#include "engine/base/event.h"

namespace nutmeg::data {

struct UserBase {
  std::string id;
  std::string email;
  std::string name;

  static void Fields(auto& self, auto&& field) {
    field("id", self.id);
    field("email", self.email);
    field("name", self.name);
  }
};

/// The part of the player's profile that feeds analytics. A setter acts only on a change, and then
/// sends the value as a user property; the counters also ignore values of 0 or less.
class UserAnalysic : public UserBase {
 public:
  /// (title, value) of a user property, for the analytics service.
  static inline ClassWide<Event<const std::string&, const std::string&>> OnUserProperty;

  /// The build numbers of the install's first launch, and of this one.
  int VersionInstall() const { return versionInstall; }
  void SetVersionInstall(int value);
  int VersionCurrent() const { return versionCurrent; }
  void SetVersionCurrent(int value);

  int Session() const { return session; }
  void SetSession(int value);
  std::int64_t TotalPlay() const { return totalPlay; }
  void SetTotalPlay(std::int64_t value);
  /// Seconds.
  std::int64_t TotalTimePlay() const { return totalTimePlay; }
  void SetTotalTimePlay(std::int64_t value);
  std::int64_t TotalAdInterstitial() const { return totalAdInterstitial; }
  void SetTotalAdInterstitial(std::int64_t value);
  std::int64_t TotalAdRewarded() const { return totalAdRewarded; }
  void SetTotalAdRewarded(std::int64_t value);
  std::int64_t TotalAdBanner() const { return totalAdBanner; }
  void SetTotalAdBanner(std::int64_t value);

  /// The test group, "A", "B" or "C": drawn on the first read, and sent on every read.
  std::string ABTesting();
  /// Ignored once there is a group.
  void SetABTesting(const std::string& group);
  const std::string& Source() const { return source; }
  void SetSource(const std::string& value);

  static void Fields(auto& self, auto&& field) {
    UserBase::Fields(self, field);
    field("versionInstall", self.versionInstall);
    field("versionCurrent", self.versionCurrent);
    field("session", self.session);
    field("totalPlay", self.totalPlay);
    field("totalTimePlay", self.totalTimePlay);
    field("_totalAdInterstitial", self.totalAdInterstitial);
    field("_totalAdRewarded", self.totalAdRewarded);
    field("_totalAdBanner", self.totalAdBanner);
    field("abTesting", self.abTesting);
    field("source", self.source);
  }

 protected:
  template <class Number>
  static void StoreAndSend(Number& field, Number value, const char* title) {
    if (field == value) return;
    field = value;
    OnUserProperty(title, std::to_string(value));
  }

  template <class Number>
  static void Count(Number& field, Number value, const char* title) {
    if (value > 0) StoreAndSend(field, value, title);
  }

  void MendAnalyticsCounters();

 private:
  int versionInstall = 0;
  int versionCurrent = 0;
  int session = 0;
  std::int64_t totalPlay = 0;
  std::int64_t totalTimePlay = 0;
  std::int64_t totalAdInterstitial = 0;
  std::int64_t totalAdRewarded = 0;
  std::int64_t totalAdBanner = 0;
  std::string abTesting;
  std::string source;
};

}  // namespace nutmeg::data

#pragma once

#include <optional>

#include "data/profile/user_analysic.h"
#include "engine/base/date_time.h"

namespace nutmeg::data {

/// The player's profile. Changes stay in memory until the game data is next saved.
class UserData : public UserAnalysic {
 public:
  static constexpr std::string_view recordName = "UserData";

  /// (size of the change, new total). The size is positive for a gain and for a spend.
  using MoneyChanged = Event<int, int>;
  static inline ClassWide<MoneyChanged> OnCoinChanged;
  static inline ClassWide<MoneyChanged> OnDiamondChanged;
  static inline ClassWide<MoneyChanged> OnStarChanged;

  UserData();

  /// The balance, which the player sees as diamonds.
  int TotalCoin() const { return coin; }
  /// Refuses, with a log line, a balance that is negative or more than an int holds.
  void SetTotalCoin(std::int64_t value);
  int TotalDiamond() const { return diamond; }
  void SetTotalDiamond(int value);
  /// While none is stored, the stars of the stage catalogue are counted and stored.
  int TotalStar();
  void SetTotalStar(int value);

  /// Counts the unlocked stages, and reports a change; 1 without a stage catalogue.
  int TotalStageUnlocked();
  int TotalPurchased() const { return totalPurchased; }
  void SetTotalPurchased(int value);

  /// The local time of the last save, and of the first launch. The earliest time if unreadable.
  DateTime LastTimeUpdate() const;
  void SetLastTimeUpdate(DateTime time) { lastTimeUpdate = time.ToString(); }
  DateTime FistTimeOpen() const;
  void SetFistTimeOpen(DateTime time) { fistTimeOpen = time.ToString(); }

  /// Brings values that no play can have produced back into range, after a load.
  void MendAbsurdValues();

  int live = 15;
  int liveCountDown = 0;
  float latencyUser = 0;
  /// The star total after the last booked run.
  int level = 1;
  bool isRemovedAds = false;
  /// Seconds.
  double limitedPassTimeCountDown = 0;
  int totalCoinEarn = 0;
  int totalCoinSpend = 0;
  int totalDiamondEarn = 0;
  int totalDiamondSpend = 0;
  int totalStarEarn = 0;
  int totalStarSpend = 0;
  bool isVIP = false;
  /// The "level" of the ad events. In the save file its type is left open.
  std::optional<std::string> totalWin;

  static void Fields(auto& self, auto&& field) {
    UserAnalysic::Fields(self, field);
    field("live", self.live);
    field("liveCountDown", self.liveCountDown);
    field("latencyUser", self.latencyUser);
    field("level", self.level);
    field("lastTimeUpdate", self.lastTimeUpdate);
    field("fistTimeOpen", self.fistTimeOpen);
    field("isRemovedAds", self.isRemovedAds);
    field("limitedPassTimeCountDown", self.limitedPassTimeCountDown);
    field("coin", self.coin);
    field("totalCoinEarn", self.totalCoinEarn);
    field("totalCoinSpend", self.totalCoinSpend);
    field("diamond", self.diamond);
    field("totalDiamondEarn", self.totalDiamondEarn);
    field("totalDiamondSpend", self.totalDiamondSpend);
    field("star", self.star);
    field("totalStarEarn", self.totalStarEarn);
    field("totalStarSpend", self.totalStarSpend);
    field("totalStageUnlocked", self.totalStageUnlocked);
    field("totalPurchased", self.totalPurchased);
    field("isVIP", self.isVIP);
    field("totalWin", self.totalWin);
  }

 private:
  std::string lastTimeUpdate;
  std::string fistTimeOpen;
  int coin = 0;
  int diamond = 0;
  int star = 0;
  int totalStageUnlocked = 1;
  int totalPurchased = 0;
};

}  // namespace nutmeg::data

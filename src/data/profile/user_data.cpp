/*
 * Keeps the player's balances, stars, stage count and times. The balance setters share one course:
 * return if nothing changed, let Book add the difference to the earned or spent total, store the
 * new balance, then raise the change event, so that listeners already read the new value.
 * MendAbsurdValues repairs what a load brought in.
 */
#include "data/profile/user_data.h"

#include <cmath>

#include "core/helpers/date_time_converter.h"
#include "data/catalogue/item_extend.h"
#include "data/records/counting.h"
#include "data/store/data_manager.h"
#include "engine/app/app.h"
#include "engine/app/time.h"

namespace nutmeg::data {
namespace {

/// Adds the change to the earned or the spent total, and returns its size.
int Book(std::int64_t from, std::int64_t to, int& earned, int& spent) {
  const std::int64_t size = std::abs(to - from);
  // From 100 to 70 adds 30 to spent, and from 70 to 100 adds 30 to earned; both return 30.
  int& total = to < from ? spent : earned;
  // The 64-bit size widens the sum, so a full total stays at the int maximum instead of
  // overflowing.
  total = ClampToInt(total + size);
  return ClampToInt(size);
}

}  // namespace

UserData::UserData() {
  SetLastTimeUpdate(DateTime::From({.year = 1999}));
  // A save file can be decoded without a running game, which has no clock.
  if (App::Exists()) SetFistTimeOpen(Time::LocalNow());
}

void UserData::SetTotalCoin(std::int64_t value) {
  // Clamping changes just those values that do not fit an int, so the cast further down loses
  // nothing.
  if (value < 0 || value != ClampToInt(value)) {
    Log::Warning("[UserData] Refused the coin balance " + std::to_string(value));
    return;
  }
  if (value == coin) return;
  const int size = Book(coin, value, totalCoinEarn, totalCoinSpend);
  OnUserProperty("Total_Coin", std::to_string(value < coin ? totalCoinSpend : coin));
  coin = static_cast<int>(value);
  OnCoinChanged(size, coin);
}

void UserData::SetTotalDiamond(int value) {
  if (value == diamond) return;
  // Has to run before the new balance is stored, because Book needs the old one.
  const int size = Book(diamond, value, totalDiamondEarn, totalDiamondSpend);
  diamond = value;
  OnDiamondChanged(size, diamond);
}

int UserData::TotalStar() {
  // 0 stands for not counted yet, so a total that really is 0 is counted again on each call.
  if (star == 0) star = ItemExtend::TotalStar();
  return star;
}

void UserData::SetTotalStar(int value) {
  if (value == star) return;
  const int size = Book(star, value, totalStarEarn, totalStarSpend);
  star = value;
  OnStarChanged(size, star);
}

int UserData::TotalStageUnlocked() {
  const auto stages = DataManager::StageDatas();
  if (!stages) return 1;
  const int unlocked = static_cast<int>(stages->UnlockedList().size());
  StoreAndSend(totalStageUnlocked, unlocked, "TotalStageUnlocked");
  return unlocked;
}

void UserData::SetTotalPurchased(int value) { Count(totalPurchased, value, "Total_Purchased"); }

DateTime UserData::LastTimeUpdate() const {
  return core::DateTimeConverter::ToDateTime(lastTimeUpdate);
}

DateTime UserData::FistTimeOpen() const {
  return core::DateTimeConverter::ToDateTime(fistTimeOpen);
}

void UserData::MendAbsurdValues() {
  MendAnalyticsCounters();
  MendCounters(level, diamond, star, totalPurchased);
  // A NaN or an infinity stays what it is however many seconds are subtracted, so such a countdown
  // would never end.
  if (!std::isfinite(limitedPassTimeCountDown)) limitedPassTimeCountDown = 0;
  if (coin < 0) SetTotalCoin(0);
}

}  // namespace nutmeg::data

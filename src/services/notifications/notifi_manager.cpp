/*
 * Prepares local notifications and keeps the reward timer. Going to the background makes CreateAll
 * choose texts and work out a fire time for each item, and coming back calls CancelAll. IsInit,
 * which DOInit sets, decides whether these calls log their work or only warn. NotiData is
 * independent of the manager: it holds its due time in memory and writes it to the preferences
 * through Store.
 */
#include "services/notifications/notifi_manager.h"

#include "core/debug/debug_mode.h"
#include "engine/app/device.h"
#include "engine/app/time.h"
#include "engine/base/random.h"
#include "engine/io/preferences.h"
#include "services/notifications/noti_data.h"

namespace nutmeg::services {
namespace {

constexpr const char* notInit = "NotifiManager NOT init";
/// Seconds until the debug mode's test notification.
constexpr double testDelay = 15;

// Needs a list that is not empty, which CreateAll checks before each call, and relies on Range
// never returning its upper bound.
const std::string& Draw(const std::vector<std::string>& texts) {
  return texts[static_cast<std::size_t>(Random::Range(0, static_cast<int>(texts.size())))];
}

}  // namespace

DateTime NotiItem::fireTime() const {
  const DateTime now = Time::LocalNow();
  // A delay wins over the calendar fields: 2 minutes and 30 seconds give now plus 150 seconds.
  // Otherwise the offset counts from today's midnight, so addHour 8 means 08:00.
  DateTime fire =
      fireInMinute > 0 || fireInSecond > 0
          ? now.AddSeconds(fireInSecond + 60.0 * fireInMinute)
          : now.Date().AddSeconds(addDay * 86400.0 + addHour * 3600.0 + addMinute * 60.0);
  // With addHour 8 at 09:00, today's 08:00 has passed and the result is 08:00 tomorrow.
  if (fire < now) fire = fire.AddSeconds(86400);
  return fire;
}

void NotifiManager::OnApplicationPause(bool paused) {
  if (!IsAutoCreate) return;
  if (paused) {
    CreateAll();
  } else {
    CancelAll();
  }
}

void NotifiManager::CreateAll() {
  for (NotiItem& item : notiItems) {
    // The drawn text overwrites the item's own title, so the item keeps the last draw until the
    // next one.
    if (!item.titles.empty()) item.title = Draw(item.titles);
    if (!item.descriptions.empty()) item.description = Draw(item.descriptions);
    CreateNoti(item);
  }
  if (core::DebugMode::isDebugMode) {
    CreateNoti("Test", "Test", Time::LocalNow().AddSeconds(testDelay), "", "", "");
  }
}

void NotifiManager::CreateNoti(const NotiItem& item) {
  CreateNoti(item.title, item.description, item.fireTime(), item.data, item.iconSmall,
             item.iconLarge);
}

void NotifiManager::CreateNoti(const std::string& tile, const std::string& /*text*/,
                               DateTime fireTime, const std::string& /*data*/,
                               const std::string& /*iconSmall*/, const std::string& /*iconLarge*/) {
  if (!IsInit) {
    Log::Warning(notInit);
    return;
  }
  Log::Info("Create Noti " + fireTime.Format("HH:mm dd:MM:yyyy") + " " + tile);
}

void NotifiManager::CancelAll() {
  if (!IsInit) Log::Warning(notInit);
}

void NotifiManager::Cancel(const std::string& /*id*/) {
  if (!IsInit) Log::Warning(notInit);
}

std::optional<NotiItem> NotifiManager::GetLastNotification(bool onDoneCancelAll) {
  if (!IsInit) {
    Log::Warning(notInit);
    return std::nullopt;
  }
  Log::Info("GetLastNotification : ");
  // CancelAll leaves lastNotiItem untouched, so the item can still be returned afterwards.
  if (onDoneCancelAll) CancelAll();
  return lastNotiItem;
}

Routine NotifiManager::DOInit() {
  const std::string system = Device::Info().operatingSystem;
  Log::Info("---------------");
  Log::Info("operatingSystem: " + system);
  Log::Info(std::string("operatingSystemFamily: ") +
            (Device::Info().platform == Platform::Other ? "Other" : "Android"));
  // Leaving here does not set IsInit, so later creations still stop at their warning.
  if (system.find("15.0.0") != std::string::npos) {
    Log::Info("Not INIT on iOS 15.0.0");
    co_return;
  }
  // Set before the frame wait, so the manager already counts as initialised while this routine is
  // suspended.
  IsInit = true;
  co_await NextFrame();
}

// Empty texts fall back to defaults. The given time stays in memory only; Store is what writes it
// to the preferences.
NotiData::NotiData(std::string id, RewardType rewardType, int rewardValue, DateTime timeClamp,
                   const std::string& title, const std::string& description)
    : rewardType(rewardType),
      id(std::move(id)),
      title(title.empty() ? "Hourly Gift" : title),
      description(description.empty() ? "Check it now!" : description),
      rewardValue(rewardValue),
      timeClamp(timeClamp) {}

DateTime NotiData::TimeClamp() {
  // Only an unset time under the id "Timer" is looked up in the preferences; otherwise the time in
  // memory is returned.
  if (timeClamp == DateTime{} && id == "Timer") {
    const DateTime now = Time::LocalNow();
    const std::string stored = Preferences::GetString(id, "");
    if (stored.empty()) {
      Store(now.AddSeconds(5 * 60));
    } else {
      timeClamp = DateTime::Parse(stored).value_or(DateTime{});
      // With the default 0 hours and 30 minutes, a time stored 30 hours ago is replaced by now
      // plus 30 minutes. One stored 20 hours ago is kept and counts as due.
      if (timeClamp.AddSeconds(86400) < now) Store(now.AddSeconds(hour * 3600.0 + minute * 60.0));
    }
  }
  time = timeClamp.ToString();
  return timeClamp;
}

void NotiData::SetTimeClamp(DateTime value) { Store(value); }

// Memory, the text copy and the preferences change together, and the explicit save follows the
// write. The id is the key, so timers sharing an id overwrite each other.
void NotiData::Store(DateTime value) {
  timeClamp = value;
  time = value.ToString();
  Preferences::SetString(id, time);
  Preferences::Save();
}

bool NotiData::IsCanClamp() {
  // Asking can itself start the timer: the first question on a fresh "Timer" stores a time 5
  // minutes ahead and answers false. A time equal to now counts as due.
  if (TimeClamp() <= Time::LocalNow()) {
    Log::Info(id + " is CanClamp");
    return true;
  }
  return false;
}

}  // namespace nutmeg::services

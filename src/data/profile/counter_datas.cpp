/*
 * Keeps counters in a vector, finds them by a linear search on the id, and copies their counts to
 * and from Preferences. LoadEvent and Set reach only counters already in the list, so the ids have
 * to be converted first.
 */
#include "data/profile/counter_datas.h"

#include "data/records/counting.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/preferences.h"

namespace nutmeg::data {
namespace {

auto* Find(auto& counters, const std::string& id) {
  const auto found = std::ranges::find(counters, id, &CounterDatas::Counter::id);
  return found == counters.end() ? nullptr : &*found;
}

}  // namespace

void CounterDatas::LoadEvent() {
  for (Counter& counter : list) counter.count = Preferences::GetInt(counter.id);
}

void CounterDatas::SaveEvent() const {
  for (const Counter& counter : list) Preferences::SetInt(counter.id, counter.count);
  Preferences::Save();
}

int CounterDatas::Set(const std::string& id, int value, bool autoSave) {
  Counter* counter = Find(list, id);
  if (!counter) {
    Log::Error(id + " NOT FOUND in list data");
    return notFound;
  }
  // The sum is made in 64 bits and then clamped, so a count of 2147483647 plus 1 stays 2147483647.
  counter->count = ClampToInt(std::int64_t{counter->count} + value);
  if (autoSave) {
    Preferences::SetInt(id, counter->count);
    Preferences::Save();
  }
  return counter->count;
}

int CounterDatas::Get(const std::string& id) const {
  const Counter* counter = Find(list, id);
  return counter ? counter->count : notFound;
}

void CounterDatas::ConvertStringToCounter() { ConvertDatasToCounter(Split(stringIdList, ',')); }

void CounterDatas::ConvertCounterToString() {
  stringIdList.clear();
  for (const Counter& counter : list) stringIdList += counter.id + ",";
  // Drops the comma after the last id. With no counters the string is empty, and pop_back on it
  // would be undefined.
  if (!list.empty()) stringIdList.pop_back();
}

void CounterDatas::ConvertDatasToCounter(const std::vector<std::string>& listStringId) {
  for (const std::string& id : listStringId) {
    // Searching the list while it grows also skips repeats within the input: a, b, a adds two
    // counters.
    if (!Find(list, id)) list.emplace_back(id);
  }
}

}  // namespace nutmeg::data

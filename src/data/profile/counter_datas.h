#pragma once

#include <string>
#include <vector>

#include "engine/base/base.h"

namespace nutmeg::data {

/// Named counters, mirrored in the preferences under their ids.
class CounterDatas {
 public:
  /// What `Get` and `Set` give for an id that has no counter.
  static constexpr int notFound = -1;

  struct Counter {
    explicit Counter(std::string id) : id(std::move(id)) {}

    std::string id;
    int count = 0;
  };

  const std::vector<Counter>& List() const { return list; }

  /// Reads every count from the preferences, or writes it there.
  void LoadEvent();
  void SaveEvent() const;

  /// Adds `value` to the count, and returns the sum.
  int Set(const std::string& id, int value, bool autoSave);
  int Get(const std::string& id) const;

  /// Adds a counter for each id of `stringIdList` that has none yet.
  void ConvertStringToCounter();
  void ConvertCounterToString();
  void ConvertDatasToCounter(const std::vector<std::string>& listStringId);
  void Clear() { list.clear(); }

  /// The ids, joined with commas.
  std::string stringIdList;

 private:
  std::vector<Counter> list;
};

}  // namespace nutmeg::data

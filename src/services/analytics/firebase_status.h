#pragma once

#include <atomic>

#include "core/helpers/enum_names.h"

namespace nutmeg::services {

/// The status of every step of the analytics wrapper. The names are logged as they stand.
enum class FirebaseStatus {
  UnAvailable = 0,
  Checking = 1,
  Available = 2,
  Initialing = 3,
  Initialized = 4,
  Getting = 5,
  Completed = 6,
  Faulted = 7,
  Canceled = 8,
  TimeOut = 9,
  NoInternet = 10,
  UnkownError = 11,
  Success = 12,
  Fetching = 13,
};

core::EnumTable<FirebaseStatus> EnumEntries(FirebaseStatus);

/// A status that other threads write and the main thread polls. Copying reads it.
class AtomicStatus {
 public:
  AtomicStatus(FirebaseStatus start = FirebaseStatus::Initialing) : value(start) {}
  AtomicStatus(const AtomicStatus& other) : value(other.Load()) {}
  AtomicStatus& operator=(const AtomicStatus& other) {
    Store(other.Load());
    return *this;
  }
  AtomicStatus& operator=(FirebaseStatus status) {
    Store(status);
    return *this;
  }
  operator FirebaseStatus() const { return Load(); }

  FirebaseStatus Load() const { return value.load(std::memory_order_acquire); }
  void Store(FirebaseStatus status) { value.store(status, std::memory_order_release); }

 private:
  std::atomic<FirebaseStatus> value;
};

}  // namespace nutmeg::services

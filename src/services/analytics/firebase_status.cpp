/*
 * Gives the status enumerations the names that appear in the log. The wrapper's own status uses a
 * table that the generic enum helpers read, and the service's dependency status uses a plain
 * switch.
 */
#include "services/analytics/firebase_status.h"

#include "services/analytics/analytics_sdk.h"

namespace nutmeg::services {

core::EnumTable<FirebaseStatus> EnumEntries(FirebaseStatus) {
  using enum FirebaseStatus;
  // Static storage keeps the entries valid after the return, even for a table that merely refers
  // to them. A new enumerator needs an entry here to have a name.
  static constexpr core::EnumEntry<FirebaseStatus> entries[] = {
      {UnAvailable, "UnAvailable"}, {Checking, "Checking"},       {Available, "Available"},
      {Initialing, "Initialing"},   {Initialized, "Initialized"}, {Getting, "Getting"},
      {Completed, "Completed"},     {Faulted, "Faulted"},         {Canceled, "Canceled"},
      {TimeOut, "TimeOut"},         {NoInternet, "NoInternet"},   {UnkownError, "UnkownError"},
      {Success, "Success"},         {Fetching, "Fetching"}};
  return entries;
}

std::string_view NameOf(DependencyStatus status) {
  // There is no default case, so compilers can warn when an enumerator is not handled.
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumeration, which gets an empty name.
  return {};
}

}  // namespace nutmeg::services

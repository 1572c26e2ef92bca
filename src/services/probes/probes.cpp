/*
 * Holds two small launch probes: a consent step that waits one frame, and a television check that
 * asks the Android library for system features and keeps the answer.
 */
#include "services/bridges/plugin_helper.h"

#include "engine/base/log.h"
#include "services/probes/android_tv_checker.h"
#include "services/probes/att_helper.h"

namespace nutmeg::services {

Routine ATTHelper::DoInit() { co_await NextFrame(); }

std::optional<bool> AndroidTvChecker::IsAndroidOrFireTv() {
  // A reference to the shared value, so the assignments below are what later calls return.
  std::optional<bool>& answer = isTv;
  if (answer) return answer;
  try {
    AndroidLibrary* android = PluginHelper::Library();
    // Thrown to share the failure path: false is stored, and later calls neither ask nor warn
    // again.
    if (!android) throw std::runtime_error(": there is no bridge to Android on this platform");
    answer = android->HasSystemFeature("android.software.leanback") ||
             android->HasSystemFeature("android.hardware.type.television");
  } catch (const std::exception& error) {
    answer = false;
    Log::Warning(std::string("Couldn't Retrieve IsAndroidOrFireTv") + error.what());
  }
  return answer;
}

}  // namespace nutmeg::services

/*
 * Guards the calls into the Android library. A bridge asks its LibraryClass for a handle, which
 * probes the named class through PluginHelper::Validate until a probe succeeds and then returns
 * the library pointer. A null handle means the call is skipped, so callers need no platform check
 * of their own.
 */
#include "services/bridges/plugin_helper.h"

#include "engine/app/device.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::services {
namespace {

bool IsAndroid() { return Device::Info().platform == Platform::Android; }

}  // namespace

AndroidLibrary* PluginHelper::Library() { return IsAndroid() ? library.get() : nullptr; }

// An exception, an absent answer and an empty answer all count as "not there", so nothing thrown
// as a std::exception by the probe reaches the caller.
bool PluginHelper::Validate(const std::string& className) {
  AndroidLibrary* android = Library();
  if (!android) return false;
  try {
    const std::optional<std::string> answer = android->Validate(className);
    if (answer && !answer->empty()) return true;
    Log::Info("[PluginHelper] " + answer.value_or(""));
  } catch (const std::exception& error) {
    Log::Error(std::string("[PluginHelper] Validate ") + error.what());
  }
  return false;
}

std::string PluginHelper::PackageName() {
  AndroidLibrary* android = Library();
  return android ? android->PackageName() : std::string();
}

std::string PluginHelper::Authority() {
  // The suffix is added only when there is a library, so the result is never a bare ".provider". A
  // package "a.b" gives "a.b.provider".
  return Library() ? PackageName() + ".provider" : std::string();
}

// Comes from the UI manager and not from the library, so it does not depend on the platform. It is
// empty until that manager exists.
std::string PluginHelper::bundle() {
  return ui::UIManager::instance ? ui::UIManager::AppId() : std::string();
}

AndroidLibrary* LibraryClass::Handle() {
  // Only success is remembered. Library() is still asked on each call, so a class found earlier
  // yields null once the library has been taken away.
  if (!found) found = PluginHelper::Validate(name);
  return found ? PluginHelper::Library() : nullptr;
}

void AndroidPluginUtils::Share(const std::string& title, const std::string& shareSubject,
                               const std::string& shareMessage, const std::string& filePath,
                               const std::string& fileType) {
  // An empty path selects the text share, and fileType is then unused.
  if (filePath.empty()) {
    ShareText(title, shareSubject, shareMessage);
  } else {
    ShareFile(title, shareSubject, shareMessage, filePath, fileType);
  }
}

void AndroidPluginUtils::ShareText(const std::string& title, const std::string& shareSubject,
                                   const std::string& shareMessage) {
  if (AndroidLibrary* android = ajc.Handle()) android->ShareText(title, shareSubject, shareMessage);
}

void AndroidPluginUtils::ShareFile(const std::string& title, const std::string& shareSubject,
                                   const std::string& shareMessage, const std::string& filePath,
                                   const std::string& fileType) {
  if (AndroidLibrary* android = ajc.Handle()) {
    android->ShareFile(title, shareSubject, shareMessage, filePath, fileType);
  }
}

}  // namespace nutmeg::services

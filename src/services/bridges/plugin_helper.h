#pragma once

#include <memory>
#include <string>

#include "engine/base/class_wide.h"
#include "services/bridges/android_library.h"

namespace nutmeg::services {

/// The way into the studio's Android library. Calls reach it only on Android; elsewhere, and
/// without a library, every bridge does nothing.
class PluginHelper {
 public:
  /// The library; the scene sets it.
  static inline ClassWide<std::shared_ptr<AndroidLibrary>> library;

  /// Whether the library's class is present and usable. Logs when it is not.
  static bool Validate(const std::string& className);
  /// The library, when it can be called on this platform.
  static AndroidLibrary* Library();
  /// "" off Android.
  static std::string PackageName();
  /// The file-provider authority; "" off Android.
  static std::string Authority();
  /// The application identifier.
  static std::string bundle();
};

/// A class of the library that is probed once it is first needed, and then kept.
class LibraryClass {
 public:
  explicit LibraryClass(const char* name) : name(name) {}

  /// The library when this class has been found in it; a failed probe runs again next time.
  AndroidLibrary* Handle();

 private:
  const char* name;
  ClassWide<bool> found{false};
};

/// Sharing through the system's share sheet.
class AndroidPluginUtils {
 public:
  static inline const char* javaClass = AndroidLibrary::utilsClass;

  /// Shares the text alone when `filePath` is empty.
  static void Share(const std::string& title, const std::string& shareSubject,
                    const std::string& shareMessage, const std::string& filePath,
                    const std::string& fileType);
  static void ShareText(const std::string& title, const std::string& shareSubject,
                        const std::string& shareMessage);
  static void ShareFile(const std::string& title, const std::string& shareSubject,
                        const std::string& shareMessage, const std::string& filePath,
                        const std::string& fileType);

 private:
  static inline LibraryClass ajc{AndroidLibrary::utilsClass};
};

}  // namespace nutmeg::services

#pragma once

#include <optional>
#include <string>

namespace nutmeg::services {

/// The studio's small Android library, as the game calls it: sharing, a file picker and the install
/// referrer. A class that the application lacks makes its calls throw. Answers come later as
/// messages with one text to a scene node by name (`Scene::Send`), on the main thread.
class AndroidLibrary {
 public:
  static constexpr const char* utilsClass = "com.tarvik.helper.Utils";
  static constexpr const char* pickerClass = "com.tarvik.helper.Picker";
  static constexpr const char* referrerClass = "com.tarvik.helper.Referrer";

  virtual ~AndroidLibrary() = default;

  /// Not empty when the class is present and usable; throws when it is missing.
  virtual std::optional<std::string> Validate(const std::string& className) = 0;

  virtual void ShareText(const std::string& title, const std::string& subject,
                         const std::string& message) = 0;
  virtual void ShareFile(const std::string& title, const std::string& subject,
                         const std::string& message, const std::string& filePath,
                         const std::string& fileType) = 0;

  /// Lets the player pick a file, then sends "OnPickerComplete" with its path (of its local copy
  /// when asked for) or "OnPickerFailure" with a reason to the node `receiver`.
  virtual void ShowPicker(const std::string& title, const std::string& fileType, bool copyToLocal,
                          const std::string& localFileName, const std::string& receiver) = 0;

  /// The install referrer as URL-escaped JSON, or empty.
  virtual std::string ReferrerJson() = 0;
  /// The following `ReferrerJson` reads this referrer back.
  virtual void ReferrerTest(const std::string& referrer) = 0;

  virtual std::string PackageName() = 0;
  /// Whether the device has the system feature, such as "android.software.leanback".
  virtual bool HasSystemFeature(const std::string& feature) = 0;
};

}  // namespace nutmeg::services

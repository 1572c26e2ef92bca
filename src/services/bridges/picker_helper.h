#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/bridges/plugin_helper.h"

namespace nutmeg::services {

/// The device's file picker. Its answers come as messages to this component's node, and are passed
/// on through `OnPickCompleted` (the picked file's path) and `OnPickFailed` (a reason).
class PickerHelper final : public Component {
 public:
  enum class FileType { Mp3 = 0, Mid = 1 };

  static inline const char* javaClass = AndroidLibrary::pickerClass;
  static inline ClassWide<Ref<PickerHelper>> instance;
  static inline ClassWide<Event<const std::string&>> OnPickCompleted;
  static inline ClassWide<Event<const std::string&>> OnPickFailed;

  /// Opens the picker. Without the library or this component nothing happens, and no answer comes.
  static void PickFile(const std::string& title, const std::string& fileType, bool copyToLocal,
                       const std::string& fileNameCopyToLocal);

  void OnPickerComplete(const std::string& data);
  void OnPickerFailure(const std::string& data);

 protected:
  void OnCreate() override { instance = this; }
  void OnMessage(std::string_view message, std::string_view text) override;

 private:
  static inline LibraryClass ajc{AndroidLibrary::pickerClass};
};

}  // namespace nutmeg::services

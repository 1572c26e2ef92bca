/*
 * Opens the device's file picker through the Android library and hands its answer to listeners.
 * PickFile passes the name of this component's node along with the request, and the answer returns
 * later through OnMessage, which sorts it into success or failure.
 */
#include "services/bridges/picker_helper.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace nutmeg::services {

void PickerHelper::PickFile(const std::string& title, const std::string& fileType, bool copyToLocal,
                            const std::string& fileNameCopyToLocal) {
  // The node name sent below comes from the instance, so a call before OnCreate has run ends here.
  if (!instance) return;
  if (AndroidLibrary* android = ajc.Handle()) {
    android->ShowPicker(title, fileType, copyToLocal, fileNameCopyToLocal, instance->node.name);
  }
}

void PickerHelper::OnPickerComplete(const std::string& data) {
  // The event is raised before the log line, and the log is written even when nobody listens.
  if (OnPickCompleted.HasListeners()) OnPickCompleted(data);
  Log::Info("[PluginHelper] " + data);
}

void PickerHelper::OnPickerFailure(const std::string& data) {
  if (OnPickFailed.HasListeners()) OnPickFailed(data);
  Log::Info("[PluginHelper] " + data);
}

void PickerHelper::OnMessage(std::string_view message, std::string_view text) {
  // Names are matched exactly; a message with another name is ignored.
  if (message == "OnPickerComplete") OnPickerComplete(std::string(text));
  if (message == "OnPickerFailure") OnPickerFailure(std::string(text));
}

}  // namespace nutmeg::services

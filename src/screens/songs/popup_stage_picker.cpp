/*
 * Connects the list to the file picker: ConnectPicker subscribes both outcomes, and a pick from
 * OpenPicker is answered through PickCompleted or PickFailed.
 */
#include "screens/songs/popup_stage.h"
#include "services/bridges/picker_helper.h"

namespace nutmeg::screens {

using services::PickerHelper;

void PopupStage::ConnectPicker() {
  PickerHelper::OnPickCompleted.Add(*this, &PopupStage::PickCompleted);
  PickerHelper::OnPickFailed.Add(*this, &PopupStage::PickFailed);
}

void PopupStage::OpenPicker() {
  PickerHelper::PickFile("Select your music file (MP3)", "audio/*", true, "");
}

}  // namespace nutmeg::screens

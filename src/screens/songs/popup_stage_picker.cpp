#include "engine/base/log.h"
#include "screens/songs/popup_stage.h"

namespace nutmeg::screens {

void PopupStage::ConnectPicker() {}

void PopupStage::OpenPicker() { Log::Warning("[PopupStage] no file picker"); }

}  // namespace nutmeg::screens

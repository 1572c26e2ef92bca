#pragma once

#include "scene/kit/widget.h"
#include "ui/panels/popup_mes.h"

namespace nutmeg::scene {

/// The box grows with its message. Its buttons are named "Confirm" and "Cancel".
ui::PopupMes& BuildMessageBox(Parent uiRoot);

}  // namespace nutmeg::scene

#pragma once

#include "scene/kit/widget.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::scene {

/// It drops in from the top of the screen. Build it last: its blocker covers what came before.
ui::UIToast& BuildToastBar(Parent uiRoot);

}  // namespace nutmeg::scene

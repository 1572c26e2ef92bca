#pragma once

#include "engine/scene/node.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::scene {

/// The canvas that every screen hangs on, with its manager. What is built on it later lies on top:
/// screens first, then popups, then the message box and the toast bar.
ui::UIManager& BuildUiRoot(Node& parent);

}  // namespace nutmeg::scene

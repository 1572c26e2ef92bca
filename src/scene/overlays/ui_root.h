#pragma once

#include "engine/scene/node.h"
#include "services/platform/service_providers.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::scene {

/// The canvas that every screen hangs on, with its manager. What is built on it later lies on top:
/// screens first, then popups, then the message box and the toast bar. The store link comes from
/// the deployment's settings.
ui::UIManager& BuildUiRoot(Node& parent, const services::ServiceSettings& settings);

}  // namespace nutmeg::scene

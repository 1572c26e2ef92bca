#pragma once

#include "engine/scene/node.h"
#include "services/platform/service_providers.h"

namespace nutmeg::services {
class AdsManager;
}

namespace nutmeg::scene {

/// Builds the service components on their own node and gives them their providers; connects the
/// data layer's user properties and cloud hooks, and the UI's share sheet. Call after the managers.
services::AdsManager& AddServices(Node& root, const services::ServiceProviders& providers);

/// The overlays that the services put on the canvas: the banner, along the bottom of `uiRoot`,
/// which is what the banner's height is measured against.
void AddServiceOverlays(Node& uiRoot, services::AdsManager& ads);

}  // namespace nutmeg::scene

#pragma once

#include <string>

#include "host/local/services_config.h"
#include "services/platform/service_providers.h"

namespace nutmeg::host {

/// The services of a machine that talks to no ad network or analytics service, as `services.json`
/// in the data folder sets them. Main thread, while an `App` runs; they are meant for its scene.
services::ServiceProviders LocalServices(const ServicesConfig& config);
/// As `services.json` in the current data folder sets them.
services::ServiceProviders LocalServices();

}  // namespace nutmeg::host

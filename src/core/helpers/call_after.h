#pragma once

#include "engine/scene/component.h"

namespace nutmeg::core {

/// Runs `action` at once when `delay` is not above 0. Otherwise a routine of `host` runs it after
/// that many seconds of scaled time; without a host it is dropped.
void CallAfter(Component* host, float delay, Action action);

}  // namespace nutmeg::core

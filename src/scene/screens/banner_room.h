#pragma once

#include "scene/kit/panels.h"

namespace nutmeg::scene {

/// Puts a popup's card on a layer over its dimmer that keeps clear of the banner, so that the
/// dimmer still covers the whole screen.
void KeepClearOfTheBanner(const Popup& popup);

}  // namespace nutmeg::scene

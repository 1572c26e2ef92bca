/*
 * Forwards each question about the device or the screen to the host of the current `App`, so a
 * call made outside a launch throws.
 */
#include "engine/app/device.h"

#include "engine/app/app.h"

namespace nutmeg::engine {

const DeviceInfo& Device::Info() { return App::Current().host.Info(); }

const Folders& Device::Paths() { return App::Current().host.Paths(); }

Reachability Device::Network() { return App::Current().host.Network(); }

void Device::OpenUrl(const std::string& url) { App::Current().host.OpenUrl(url); }

void Device::Vibrate() { App::Current().host.Vibrate(); }

Pixels Screen::Size() { return App::Current().host.ScreenSize(); }

bool Screen::IsDrawn() { return App::Current().host.DrawsFrames(); }

ScreenOrientation Screen::Orientation() {
  // The comparison is strict, so a square picture, say 800 by 800, counts as portrait.
  return Size().x > Size().y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

}  // namespace nutmeg::engine

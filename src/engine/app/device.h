#pragma once

#include <string>
#include <string_view>

#include "engine/app/host.h"
#include "engine/base/class_wide.h"

namespace nutmeg::engine {

/// The device that the game runs on, and the game as the device knows it.
class Device {
 public:
  static constexpr std::string_view productName = "Nutmeg";
  static constexpr std::string_view productVersion = "1.0.0";

  static const DeviceInfo& Info();
  static const Folders& Paths();
  static Reachability Network();
  /// Throws when the address cannot be handed on.
  static void OpenUrl(const std::string& url);
  static void Vibrate();
};

enum class ScreenOrientation { Portrait, Landscape };

/// The game's picture. Screen points are pixels from its lower left corner.
class Screen {
 public:
  static Pixels Size();
  static ScreenOrientation Orientation();
  /// Whether every frame is drawn (a window), rather than only the pictures asked for.
  static bool IsDrawn();

  // What the game asks of the display; the host honours what it can.
  static inline ClassWide<int> targetFrameRate{60};
  static inline ClassWide<int> verticalSyncCount{0};
  static inline ClassWide<bool> neverSleep{false};
};

}  // namespace nutmeg::engine

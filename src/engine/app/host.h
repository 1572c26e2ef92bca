#pragma once

#include <cstdint>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace nutmeg::engine {

struct HttpTransfer;

enum class Platform { Android, IOS, Editor, Other };

enum class Reachability { NotReachable, CarrierNetwork, LocalNetwork };

struct DeviceInfo {
  Platform platform = Platform::Android;
  std::string model;
  std::string operatingSystem;
  std::string uniqueId;
  /// The system's language as a tag: "en-GB", "pt-BR", "zh-TW", "ja".
  std::string language = "en-GB";
  int systemMemoryMb = 0;
  int graphicsMemoryMb = 0;
  std::string graphicsName;
  std::string graphicsVendor;
  std::string graphicsVersion;
  float dpi = 160;
};

/// Absolute paths, without a closing slash.
struct Folders {
  std::string assets;   ///< The built-in resources.
  std::string data;     ///< What the game keeps between launches.
  std::string desktop;  ///< The user's own desktop.
};

/// Everything that touches the machine. The host also drives the `App`: it passes input on and
/// calls `Step` once a frame. Game code asks through `Device`, `Screen`, `Time` and `Files`.
class Host : public LogSink {
 public:
  virtual ~Host() = default;

  virtual const DeviceInfo& Info() const = 0;
  virtual const Folders& Paths() const = 0;
  /// The size of the game's picture.
  virtual Pixels ScreenSize() const = 0;
  virtual Reachability Network() const = 0;

  virtual DateTime UtcNow() const = 0;
  /// Seconds that local time is ahead of UTC.
  virtual int UtcOffset() const = 0;
  virtual std::uint64_t RandomSeed() = 0;

  /// Throws when the address cannot be handed on.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Vibrate() = 0;

  /// Seconds from handing a sample to the sound device until it is heard.
  virtual float AudioLatency() const = 0;
  /// Runs a transfer to its end on the calling thread, which is never the main one. Returns what
  /// went wrong, or nothing.
  virtual std::string Fetch(const HttpTransfer& transfer) const = 0;

  /// The frame's drawing step: shows the picture, if the host has anywhere to show it.
  virtual void DrawFrame() = 0;
  /// Whether every frame is drawn, so that what is shown reaches the graphics device at once.
  virtual bool DrawsFrames() const { return false; }
  /// Makes an OpenGL ES 3.0 context current on this thread, the same one for as long as an `App`
  /// runs. False when there is none to be had.
  virtual bool UseGraphics() { return false; }
};

}  // namespace nutmeg::engine

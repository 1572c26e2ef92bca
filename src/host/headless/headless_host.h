#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/host.h"
#include "host/common/silent_speaker.h"
#include "host/headless/offscreen_context.h"

namespace nutmeg::host {

/// A device without a display or a speaker, on a clock that moves only when it is stepped. With the
/// same seed and the same steps, a launch goes the same way every time.
class HeadlessHost final : public Host {
 public:
  struct LogLine {
    LogLevel level;
    std::string text;
  };

  explicit HeadlessHost(const std::string& dataFolder, std::uint64_t seed = 1);

  /// Lets `seconds` pass, and runs them as one frame of the current `App`.
  void Step(float seconds);
  /// What the speaker played while the last step's time passed; see `Mixer::Mix`.
  std::span<const float> Sound() const { return speaker.Samples(); }

  /// The lines kept so far; see `keepLog`.
  std::vector<LogLine> LogLines() const;
  void ClearLog();

  // The device, for its user to arrange.
  DeviceInfo info;
  Folders folders;
  Pixels screenSize{540, 960};
  Reachability network = Reachability::LocalNetwork;
  DateTime utcNow = DateTime::From({2026, 1, 1, 12});
  int utcOffset = 0;
  std::uint64_t seed;
  bool keepLog = false;
  /// Whether the log goes to standard error.
  bool printLog = false;
  /// Whether the device can draw at all.
  bool hasGraphics = true;
  /// Whether each frame is drawn, as if to a window. Otherwise only captures are.
  bool drawsFrames = false;

  // What the game asked of the device.
  std::vector<std::string> openedUrls;
  int vibrations = 0;

  const DeviceInfo& Info() const override { return info; }
  const Folders& Paths() const override { return folders; }
  Pixels ScreenSize() const override { return screenSize; }
  bool DrawsFrames() const override { return hasGraphics && drawsFrames; }
  Reachability Network() const override { return network; }
  DateTime UtcNow() const override { return utcNow; }
  int UtcOffset() const override { return utcOffset; }
  std::uint64_t RandomSeed() override { return seed; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void Vibrate() override { ++vibrations; }
  float AudioLatency() const override { return 0; }
  std::string Fetch(const HttpTransfer& transfer) const override;
  void DrawFrame() override;
  /// The first call loads the graphics driver.
  bool UseGraphics() override;
  void WriteLog(LogLevel level, std::string_view text) override;

 private:
  SilentSpeaker speaker;
  std::unique_ptr<OffscreenContext> graphics;
  mutable std::mutex logMutex;
  std::vector<LogLine> logLines;
};

}  // namespace nutmeg::host

#pragma once

#include <string>

#include "engine/app/host.h"
#include "host/desktop/frame_clock.h"
#include "host/desktop/window.h"

union SDL_Event;

namespace nutmeg::host {

/// A phone in a window. The mouse is the finger, Escape is the back key, minimising is going to the
/// background and closing is quitting.
class DesktopHost final : public Host {
 public:
  /// Opens the window. Throws when it cannot, or cannot write to the folder.
  explicit DesktopHost(const std::string& dataFolder);

  /// Runs the current `App`, with sound, until it has quit.
  void Run();

  const DeviceInfo& Info() const override { return info; }
  const Folders& Paths() const override { return folders; }
  Pixels ScreenSize() const override { return window.PictureSize(); }
  Reachability Network() const override;
  DateTime UtcNow() const override;
  int UtcOffset() const override;
  std::uint64_t RandomSeed() override;
  void OpenUrl(const std::string& url) override;
  void Vibrate() override {}
  float AudioLatency() const override;
  std::string Fetch(const HttpTransfer& transfer) const override;
  void DrawFrame() override { window.Present(); }
  bool DrawsFrames() const override { return true; }
  bool UseGraphics() override { return true; }
  void WriteLog(LogLevel level, std::string_view text) override;

 private:
  void WaitForFrame();
  void Handle(const SDL_Event& event);
  void HandleWindow(int happening);
  void HandleMouse(const SDL_Event& event);

  Folders folders;
  Window window;
  DeviceInfo info;

  FrameClock clock;
  double nextFrameAt = 0;
  bool fingerIsDown = false;
  mutable bool hasNetwork = false;
  mutable double nextNetworkCheckAt = 0;
};

}  // namespace nutmeg::host

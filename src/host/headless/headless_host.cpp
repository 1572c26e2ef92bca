/*
 * Stands in for a device: its user sets the public fields and calls `Step`, and the app reads them
 * back through the `Host` interface. Time moves only in `Step`, and graphics are created only when
 * something first needs them. The log's lines are guarded by a mutex.
 */
#include "host/headless/headless_host.h"

#include <filesystem>

#include "engine/app/app.h"
#include "engine/app/job.h"
#include "engine/render/graphics.h"
#include "host/common/asset_folder.h"
#include "host/common/http.h"

namespace nutmeg::host {

HeadlessHost::HeadlessHost(const std::string& dataFolder, std::uint64_t seed) : seed(seed) {
  info = {.model = "Headless",
          .operatingSystem = "Android",
          .uniqueId = "headless",
          .systemMemoryMb = 4096,
          .graphicsMemoryMb = 1024,
          .graphicsName = "Off-screen",
          .graphicsVendor = "None",
          .graphicsVersion = "OpenGL ES 3.0"};
  // Made absolute, so a later change of working directory does not move the data.
  const std::string data = std::filesystem::absolute(dataFolder);
  folders = {.assets = FindAssetFolder(), .data = data, .desktop = data + "/Desktop"};
}

void HeadlessHost::Step(float seconds) {
  RealWork::HoldBack(seconds);
  // The clock and the speaker advance before the app's frame runs, so that frame already sees the
  // new time.
  utcNow = utcNow.AddSeconds(seconds);
  speaker.Play(seconds);
  App::Current().Step(seconds);
}

std::string HeadlessHost::Fetch(const HttpTransfer& transfer) const { return RunHttp(transfer); }

void HeadlessHost::DrawFrame() {
  // Tested in this order, a host that draws no frames does not load the driver here.
  if (!drawsFrames || !UseGraphics()) return;
  Graphics::DrawToWindow({0, 0});
  graphics->Finish();
}

bool HeadlessHost::UseGraphics() {
  // Tried once: a failure clears `hasGraphics`, so later calls return false without another
  // attempt.
  if (hasGraphics && !graphics) {
    graphics = OffscreenContext::Create();
    hasGraphics = graphics != nullptr;
  }
  // Captures draw into pictures of their own: without frames, the window's framebuffer is a pixel.
  return hasGraphics && graphics->Use(drawsFrames ? screenSize : Pixels(1));
}

std::vector<HeadlessHost::LogLine> HeadlessHost::LogLines() const {
  // The caller gets a copy, which later log lines do not change.
  const std::lock_guard lock(logMutex);
  return logLines;
}

void HeadlessHost::ClearLog() {
  const std::lock_guard lock(logMutex);
  logLines.clear();
}

void HeadlessHost::WriteLog(LogLevel level, std::string_view text) {
  const std::lock_guard lock(logMutex);
  if (keepLog) logLines.push_back({level, std::string(text)});
  if (printLog) Log::WriteToStandardError(level, text);
}

}  // namespace nutmeg::host

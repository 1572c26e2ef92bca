/*
 * Runs the App in an SDL window and supplies the machine services it asks for. Each pass of the
 * loop waits for the frame's time, turns window and mouse events into App and Input calls,
 * measures the frame against the sound device and steps the App. In the background the loop only
 * waits and handles events, without stepping. Frame timing uses a steady clock, so setting the
 * system time does not disturb it.
 */
#include "host/desktop/desktop_host.h"

#include <SDL.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/app/input.h"
#include "engine/base/text.h"
#include "host/common/asset_folder.h"
#include "host/common/data_folder.h"
#include "host/common/http.h"
#include "host/common/silent_speaker.h"
#include "host/desktop/machine.h"
#include "host/desktop/sound_device.h"

namespace nutmeg::host {
namespace {

using RealSeconds = std::chrono::duration<double>;

constexpr int defaultFrameRate = 60;
constexpr double networkCheckInterval = 1;
constexpr int backgroundWaitMilliseconds = 100;

double Now() { return RealSeconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The data folder is prepared first because it also serves as the desktop folder when no home
// folder is known.
Folders FindFolders(const std::string& dataFolder) {
  const std::string data = PrepareDataFolder(dataFolder);
  return {.assets = FindAssetFolder(), .data = data, .desktop = DesktopFolder(data)};
}

void HandleKey(SDL_Keycode key) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::Post(Key::Back);
  if (key == SDLK_p) Input::Post(Key::P);
  if (key == SDLK_SPACE) Input::Post(Key::Space);
}

}  // namespace

// The members are initialised in the order of their declaration: the window needs the asset path
// for its icon, so folders must stay declared before it.
DesktopHost::DesktopHost(const std::string& dataFolder)
    : folders(FindFolders(dataFolder)),
      window(folders.assets + "/pictures/ui/app_icon.png"),
      info(DescribeMachine()) {
  window.Describe(info);
}

void DesktopHost::Run() {
  App& app = App::Current();
  const SoundDevice sound(app.Get<Mixer>());
  SilentSpeaker silence;
  clock.Restart(Now());
  while (!app.HasQuit()) {
    WaitForFrame();
    // Events are handled before the background check, so an event that minimises the window
    // already suppresses this frame.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (app.IsInBackground()) continue;

    const float seconds = clock.Tick(Now(), sound.Lead());
    // While no device takes samples, the silent speaker draws them from the mixer instead, before
    // the step that counts the same seconds.
    if (!sound.IsPlaying()) silence.Play(seconds);
    app.Step(seconds);
    // For what the routines did after the drawing.
    Guarded([&] { app.Get<Mixer>().Commit(); });
  }
}

void DesktopHost::WaitForFrame() {
  if (App::Current().IsInBackground()) {
    // The null pointer leaves the event in the queue for the polling loop in Run. The wait ends
    // early when an event arrives, so restoring the window is noticed quickly.
    SDL_WaitEventTimeout(nullptr, backgroundWaitMilliseconds);
    // Restarting the clock on each wait keeps the time spent in the background out of the next
    // frame's length.
    clock.Restart(Now());
    return;
  }
  // A rate of zero or less falls back to the default, which also keeps the division below valid.
  // At 60, frames are due about 16.7 ms apart.
  const int rate = Screen::targetFrameRate > 0 ? *Screen::targetFrameRate : defaultFrameRate;
  // A late frame is not made up for with hurried ones.
  nextFrameAt = std::max(nextFrameAt + 1.0 / rate, Now());
  std::this_thread::sleep_for(RealSeconds(nextFrameAt - Now()));
}

void DesktopHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      App::Current().Quit();
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window.event);
      break;
    case SDL_KEYDOWN:
      // Holding a key down sends repeats, which would otherwise post the same key many times.
      if (!event.key.repeat) HandleKey(event.key.keysym.sym);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      HandleMouse(event);
      break;
    default:
      break;
  }
}

void DesktopHost::HandleWindow(int happening) {
  switch (happening) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window.Measure();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      App::Current().SetBackground(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      App::Current().SetBackground(false);
      break;
    default:
      break;
  }
}

void DesktopHost::HandleMouse(const SDL_Event& event) {
  using Kind = PointerInput::Kind;
  if (event.type == SDL_MOUSEMOTION) {
    // Movement counts only between a Down and its Up; hovering posts nothing.
    if (fingerIsDown) Input::Post({Kind::Move, window.ToPicture(event.motion.x, event.motion.y)});
    return;
  }
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = window.ToPicture(event.button.x, event.button.y);
  // A finger that is down is lifted by any left-button event, wherever the pointer is. A second
  // press without a release between therefore posts Up and then Down, so the two kinds alternate.
  if (std::exchange(fingerIsDown, false)) Input::Post({Kind::Up, point});
  // The black bars are not part of the phone, but a drag may wander onto them.
  if (event.type == SDL_MOUSEBUTTONDOWN && Rect{Vec2(0), ScreenSize()}.Contains(point)) {
    fingerIsDown = true;
    Input::Post({Kind::Down, point});
  }
}

Reachability DesktopHost::Network() const {
  if (Now() >= nextNetworkCheckAt) {
    // The answer is cached for a second, so frequent callers do not list the network interfaces
    // each time. The first call always checks, as the due time starts at 0.
    nextNetworkCheckAt = Now() + networkCheckInterval;
    hasNetwork = HasNetwork();
  }
  return hasNetwork ? Reachability::LocalNetwork : Reachability::NotReachable;
}

DateTime DesktopHost::UtcNow() const {
  return DateTime::FromUnixSeconds(
      RealSeconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

// Seconds east of UTC, with daylight saving included: 3600 for a zone one hour ahead.
int DesktopHost::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

std::uint64_t DesktopHost::RandomSeed() {
  std::random_device chance;
  // The distribution combines several draws where needed, since one draw from the device is
  // narrower than 64 bits.
  return std::uniform_int_distribution<std::uint64_t>()(chance);
}

void DesktopHost::OpenUrl(const std::string& url) {
  // The system's opener would take anything else for an option or a path.
  const bool hasScheme = Contains(url, ":") && std::isalpha(static_cast<unsigned char>(url[0]));
  if (!hasScheme) throw std::invalid_argument("Not an address: " + url);
  if (SDL_OpenURL(url.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

float DesktopHost::AudioLatency() const { return SoundDevice::latency; }

std::string DesktopHost::Fetch(const HttpTransfer& transfer) const { return RunHttp(transfer); }

void DesktopHost::WriteLog(LogLevel level, std::string_view text) {
  Log::WriteToStandardError(level, text);
}

}  // namespace nutmeg::host

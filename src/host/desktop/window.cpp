/*
 * Opens the one SDL window and keeps a 540:960 picture centred in it. Construction starts SDL's
 * video, opens the window, then creates the context, and ends with `Measure`, which works out the
 * picture's size, its origin and the mouse's scale. `ToPicture` and `Present` rely on those
 * numbers, so `Measure` has to run again after each change of size. Failures to start are thrown
 * with SDL's own message.
 */
#include "host/desktop/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

#include "engine/app/device.h"
#include "engine/io/files.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/graphics.h"

namespace nutmeg::host {
namespace {

constexpr int fullWidth = 540;
constexpr int fullHeight = 960;
// The window can shrink to a quarter of its full size each way: 135 by 240.
constexpr int smallestShare = 4;
/// Room left for the title bar on a low screen.
constexpr int frameHeight = 40;
constexpr int lowestPhoneDpi = 160;
/// As a modest phone has, so that the game does not start out with its costliest picture.
constexpr int softwareGraphicsMemoryMb = 512;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

/// The largest picture that fits.
Pixels Fit(Pixels room) {
  // The height is the lesser of the room's own and what its width allows; the width follows,
  // rounded to nearest. A room of 1920 by 1080 gives a height of 1080 and a width of (583200 +
  // 480) / 960 = 608. At least one pixel is left each way, even for an empty room.
  const int height = std::min(room.y, room.x * fullHeight / fullWidth);
  return glm::max(Pixels((height * fullWidth + fullHeight / 2) / fullHeight, height), 1);
}

Pixels StartSize() {
  SDL_Rect screen;
  // Full size is used when the screen cannot be measured, too. With 768 usable rows, the picture
  // is fitted into 540 by 728 and comes out as 410 by 728.
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || screen.h >= fullHeight) {
    return {fullWidth, fullHeight};
  }
  return Fit({fullWidth, screen.h - frameHeight});
}

SDL_Window* OpenWindow() {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const Pixels size = StartSize();
  SDL_Window* window = SDL_CreateWindow(
      std::string(Device::productName).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
      size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("Cannot open a window with OpenGL ES 3.0");
  return window;
}

std::string GraphicsText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL settles for a window that nobody can see. SDL_VIDEODRIVER overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_APP_NAME, std::string(Device::productName).c_str());
  // The click that brings the window to the front also reaches the game as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

// The members are built in the order video, window, context and destroyed in reverse, so the
// context goes before its window and SDL quits last.
Window::Window(const std::string& iconPath)
    : window(OpenWindow(), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
  if (!context) Fail("The graphics driver has no OpenGL ES 3.0");
  SDL_SetWindowMinimumSize(window.get(), fullWidth / smallestShare, fullHeight / smallestShare);
  SetIcon(iconPath);
  Measure();
}

void Window::SetIcon(const std::string& path) {
  const TexturePtr icon = Texture::FromPng(Files::Read(path).value_or(Bytes()));
  if (!icon) return;
  const auto [width, height] = std::pair(icon->Size().x, icon->Size().y);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  for (int row = 0; row < height; ++row) {
    // The texture's rows run from the bottom up and the surface's from the top down, so they are
    // copied in reverse. The surface's rows are stepped by its pitch, which may be more than
    // `width * 4`.
    std::copy_n(&icon->Data()[(height - 1 - row) * width * 4], width * 4,
                static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch);
  }
  SDL_SetWindowIcon(window.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Measure() {
  Pixels mouseUnits;
  SDL_GetWindowSize(window.get(), &mouseUnits.x, &mouseUnits.y);
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  // On a high-density display the drawable has more pixels than the window has mouse units. The
  // lower bound of 1 avoids a division by zero.
  pixelsPerMouseUnit = Vec2(size) / Vec2(glm::max(mouseUnits, 1));
  pictureSize = Fit(size);
  pictureOrigin = (size - pictureSize) / 2;
}

Vec2 Window::ToPicture(int x, int y) const {
  // SDL counts y downwards and the picture upwards. In a window of 1920 by 1080 at scale 1, the
  // origin is (656, 0), so the mouse at (960, 100) becomes (304, 980).
  const Vec2 fromTop = Vec2(x, y) * pixelsPerMouseUnit;
  return Vec2(fromTop.x, static_cast<float>(size.y) - fromTop.y) - Vec2(pictureOrigin);
}

void Window::Describe(DeviceInfo& info) const {
  info.graphicsName = GraphicsText(GL_RENDERER);
  info.graphicsVendor = GraphicsText(GL_VENDOR);
  info.graphicsVersion = GraphicsText(GL_VERSION);
  if (IsSoftwareRenderer()) info.graphicsMemoryMb = softwareGraphicsMemoryMb;
  info.dpi = lowestPhoneDpi * pixelsPerMouseUnit.y;
}

void Window::Present() {
  // `swapInterval` starts at -1, so the first frame hands over any other count; later frames do so
  // only when it changes.
  if (std::exchange(swapInterval, *Screen::verticalSyncCount) != Screen::verticalSyncCount) {
    SDL_GL_SetSwapInterval(swapInterval);
  }
  // Equal values mean disagreement here: the game wants no sleep while the screen saver is on, or
  // the reverse.
  if (Screen::neverSleep == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
    Screen::neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
  Graphics::DrawToWindow(pictureOrigin);
  SDL_GL_SwapWindow(window.get());
}

}  // namespace nutmeg::host

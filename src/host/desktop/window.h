#pragma once

#include <memory>
#include <string>

#include "engine/app/host.h"

struct SDL_Window;

namespace nutmeg::host {

/// The game's window and its OpenGL ES context. Whatever its size, the picture in it keeps its
/// portrait shape, in the middle and as large as fits.
class Window {
 public:
  /// Throws when there is no display, or no OpenGL ES 3.0.
  explicit Window(const std::string& iconPath);

  /// Takes up a change of size.
  void Measure();
  Pixels PictureSize() const { return pictureSize; }
  /// From the mouse's coordinates to a point of the picture, which may lie outside it.
  Vec2 ToPicture(int x, int y) const;

  /// Fills in what is known of the graphics device and the display.
  void Describe(DeviceInfo& info) const;
  /// Draws the game's picture and shows it.
  void Present();

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  void SetIcon(const std::string& path);

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  int swapInterval = -1;

  Pixels size{0};
  Vec2 pixelsPerMouseUnit{1};
  Pixels pictureOrigin{0};
  Pixels pictureSize{0};
};

}  // namespace nutmeg::host

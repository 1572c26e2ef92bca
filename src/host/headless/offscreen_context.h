#pragma once

#include <memory>

#include "engine/base/math.h"

namespace nutmeg::host {

/// An OpenGL ES 3.0 context that needs no display, with a framebuffer of its own for a window.
class OffscreenContext {
 public:
  /// Loads the graphics driver. Null when that gives no such context.
  static std::unique_ptr<OffscreenContext> Create();

  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

  /// Makes it current on this thread, with a framebuffer of that size.
  bool Use(Pixels size);
  /// Waits until everything has been drawn.
  void Finish();

 private:
  OffscreenContext() = default;

  // EGL's handles.
  void* display = nullptr;
  void* config = nullptr;
  void* context = nullptr;
  void* surface = nullptr;
  Pixels surfaceSize{0};
};

}  // namespace nutmeg::host

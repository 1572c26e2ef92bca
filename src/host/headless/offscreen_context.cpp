/*
 * Makes an OpenGL ES 3.0 context on EGL's surfaceless platform, with a pbuffer in place of a
 * window. `Create` only sets up the context; `Use` has to succeed before anything is drawn, as it
 * makes the framebuffer and binds both to the calling thread.
 */
#include "host/headless/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

// Mesa's software driver and the desktop's message bus keep a little memory to the end of the
// process.
extern "C" const char* __lsan_default_suppressions() {
  // LeakSanitizer finds this function by its name, hence the C linkage. Each line names a library
  // whose leaks it passes over.
  return "leak:swrast_dri.so\nleak:libdbus-1.so\n";
}

namespace nutmeg::host {

std::unique_ptr<OffscreenContext> OffscreenContext::Create() {
  // The display is the whole process's, and is never closed.
  const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  if (!eglInitialize(display, nullptr, nullptr)) return nullptr;

  // clang-format off
  const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                           EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                           EGL_RED_SIZE, 8,
                           EGL_ALPHA_SIZE, 8,
                           EGL_DEPTH_SIZE, 24,
                           EGL_NONE};
  // clang-format on
  EGLConfig config = nullptr;
  EGLint found = 0;
  // EGL reports success even when no configuration matches, so the count is checked as well.
  if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0) return nullptr;
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
  if (context == EGL_NO_CONTEXT) return nullptr;

  // `std::make_unique` cannot reach the private constructor.
  std::unique_ptr<OffscreenContext> made(new OffscreenContext);
  made->display = display;
  made->config = config;
  made->context = context;
  return made;
}

OffscreenContext::~OffscreenContext() {
  // EGL puts off destroying what is still current, so the context is released first.
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface) eglDestroySurface(display, surface);
  eglDestroyContext(display, context);
}

bool OffscreenContext::Use(Pixels size) {
  // Repeated calls with the same size cost nothing. A new size, or a context not current on this
  // thread, leads to a new pbuffer, whose contents start afresh.
  if (surface && size == surfaceSize && eglGetCurrentContext() == context) return true;
  if (surface) eglDestroySurface(display, surface);
  const EGLint attributes[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
  surface = eglCreatePbufferSurface(display, config, attributes);
  surfaceSize = size;
  return surface && eglMakeCurrent(display, surface, surface, context);
}

void OffscreenContext::Finish() { glFinish(); }

}  // namespace nutmeg::host

/*
 * Hands captures and window drawing on to the renderer; a capture gives null when `Renderer::Use`
 * returns none, but `DrawToWindow` has no such case.
 */
#include "engine/render/graphics.h"

#include "engine/render/camera.h"
#include "engine/render/gl/renderer.h"

namespace nutmeg::engine {

TexturePtr Graphics::CaptureScreen(bool smooth) {
  Renderer* renderer = Renderer::Use();
  return renderer ? renderer->CaptureScreen(smooth) : nullptr;
}

// The host that calls this has made its context current.
void Graphics::DrawToWindow(Pixels origin) { App::Current().Get<Renderer>().DrawToWindow(origin); }

int Graphics::DrawCalls() { return Renderer::drawCalls; }

TexturePtr Camera::RenderToTexture(Pixels size) {
  Renderer* renderer = Renderer::Use();
  // A size of (0, 300) is captured at 1 x 300.
  return renderer ? renderer->Capture(*this, glm::max(size, 1)) : nullptr;
}

}  // namespace nutmeg::engine

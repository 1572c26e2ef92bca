/*
 * Makes the off-screen pictures that the world, the UI and the shadows are drawn into, and hands
 * them on by blitting, blending, reading back or binding as a texture. Each constructor attaches
 * its storage to its own framebuffer and throws if the device finds that incomplete. Colours are
 * held premultiplied and become straight again when read back. The methods leave their framebuffer
 * and texture bindings behind, so callers bind what they need next.
 */
#include "engine/render/gl/render_target.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/render/gl/shader.h"

namespace nutmeg::engine {
namespace {

// Works on the bound framebuffer. With 0 samples the storage is the same as plain, unsampled
// storage.
void Attach(GLenum attachment, GLuint buffer, GLenum format, Pixels size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void CheckFramebuffer() {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics device cannot make a picture of that size.");
  }
}

// Divides colour by alpha, rounding down: 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0
// would divide by zero, and 255 changes nothing. Added light can leave a colour above its alpha,
// so 200 at alpha 100 gives 510 and is held to 255 before it is narrowed to a byte.
void UndoPremultiplying(std::span<std::uint8_t> pixels) {
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const int alpha = pixels[i + 3];
    if (alpha == 0 || alpha == 255) continue;
    for (std::uint8_t& value : pixels.subspan(i, 3)) value = std::min(value * 255 / alpha, 255);
  }
}

}  // namespace

RenderTarget::RenderTarget(Pixels size, int samples) : size(size), samples(samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  Attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, samples);
  Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
  CheckFramebuffer();
}

namespace {

// One triangle over the whole viewport; each pixel takes its own from the layer.
constexpr const char* layerVertexSource = R"(#version 300 es
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";
// gl_FragCoord counts from the corner of the framebuffer, not of the viewport, so the layer must
// reach as far as the upper corner of the area it is laid over.
constexpr const char* layerFragmentSource = R"(#version 300 es
precision highp float;
uniform highp sampler2D layer;
out vec4 result;
void main() { result = texelFetch(layer, ivec2(gl_FragCoord.xy), 0); }
)";

void Compile(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // An attached shader is just marked here, and goes when the program does.
  glDeleteShader(shader);
}

}  // namespace

UiLayer::UiLayer(Pixels size) : size(size) {
  glBindTexture(GL_TEXTURE_2D, color);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  CheckFramebuffer();
  Compile(program, GL_VERTEX_SHADER, layerVertexSource);
  Compile(program, GL_FRAGMENT_SHADER, layerFragmentSource);
  Link(program, "The UI's layer could not be made.");
}

void UiLayer::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glClearColor(0, 0, 0, 0);
  // Clearing heeds the scissor but not the viewport, so scissoring must be off for the whole layer
  // to become clear.
  glClear(GL_COLOR_BUFFER_BIT);
}

// The caller binds the target framebuffer first. Depth test and culling stay off and blending on
// afterwards.
void UiLayer::LayOver(const PixelArea& area) const {
  glViewport(area.min.x, area.min.y, area.Size().x, area.Size().y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The layer is already premultiplied, so its colour is not multiplied by alpha again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program);
  glBindTexture(GL_TEXTURE_2D, color);
  // The painter may have left its sampler on this unit.
  glBindSampler(0, 0);
  glUniform1i(glGetUniformLocation(program, "layer"), 0);
  // No vertex data is read: the shader makes the corners (-1, -1), (3, -1) and (-1, 3) from
  // gl_VertexID, and the viewport cuts the triangle to `area`.
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

bool RenderTarget::Matches(Pixels otherSize, int otherSamples) const {
  return size == otherSize && samples == otherSamples;
}

void RenderTarget::CopyTo(const Destination& destination) const {
  const auto [min, max] = destination.area;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.framebuffer);
  // At equal size pixels are copied exactly; otherwise, such as 960x540 onto 1920x1080, they are
  // smoothed. The blit heeds the scissor, which lets a caller copy just some pieces.
  glBlitFramebuffer(0, 0, size.x, size.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                    max - min == size ? GL_NEAREST : GL_LINEAR);
}

TexturePtr RenderTarget::Read() const {
  auto picture = std::make_shared<Texture>(size);
  const std::span pixels = picture->Edit();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // A `Texture` holds straight colour, which is premultiplied again on its way to the device.
  UndoPremultiplying(pixels);
  return picture;
}

ShadowMap::ShadowMap(int side) : side(side) {
  glBindTexture(GL_TEXTURE_2D, depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
  // Sampling then gives the result of a depth comparison instead of the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Takes the map off the texture unit, so that it is not bound for sampling while it is drawn
  // into.
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
  CheckFramebuffer();
}

// Sets no viewport, as `Painter::Draw` does that. Depth writing must be on, or the clear has no
// effect.
void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Finish(bool smooth) const {
  glActiveTexture(GL_TEXTURE0 + Shader::shadowMapUnit);
  glBindTexture(GL_TEXTURE_2D, depth);
  // The filter is set every time, since the same map may be smooth in one picture and hard in the
  // next.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  // Other code here binds textures to whichever unit is active and expects unit 0.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace nutmeg::engine

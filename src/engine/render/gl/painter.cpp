/*
 * Walks a batch list in order and sets the device's state for each batch before drawing it.
 * Shaders, textures and large meshes are made on first use and looked up afterwards, while batches
 * without a mesh share one stream that is refilled on every `Draw`. The caller binds the
 * framebuffer and decides on the depth test; scissoring is off and depth writing on when `Draw`
 * returns.
 */
#include "engine/render/gl/painter.h"

#include <GLES3/gl3.h>

namespace nutmeg::engine {
namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetClip(const std::optional<Rect>& clip, const Pass& pass, const PixelArea& viewport,
             const std::optional<PixelArea>& limit) {
  // Set for every batch, so that one without a clip does not inherit the scissor of the batch
  // before.
  Switch(GL_SCISSOR_TEST, clip || limit);
  if (!clip && !limit) return;
  PixelArea area = limit.value_or(viewport);
  if (clip)
    area = Overlap(area, PixelMapping{pass.projection * pass.view, viewport}.Clipped(*clip));
  glScissor(area.min.x, area.min.y, area.Size().x, area.Size().y);
}

}  // namespace

int Painter::Draw(const BatchList& list, const Pass& pass, const PixelArea& viewport,
                  const std::optional<PixelArea>& limit) {
  glViewport(viewport.min.x, viewport.min.y, viewport.Size().x, viewport.Size().y);
  // For premultiplied colour, and the same for all blended batches: alpha 1 covers what is below,
  // alpha 0 adds to it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  stream.Refill(list.Stream());

  const Shader* shaderInUse = nullptr;
  for (const BatchList::Batch& batch : list.Batches()) {
    const Surface& surface = batch.surface;
    const Shader& shader = ShaderFor(surface, pass);
    // Comparing addresses works because a std::map does not move its entries when `ShaderFor` adds
    // one.
    if (std::exchange(shaderInUse, &shader) != &shader) shader.Use(pass);
    shader.Prepare(batch);
    if (surface.texture) textures.Of(surface.texture).Bind(*surface.texture);
    const bool whole = surface.texture && surface.halvingsUnused;
    // A sampler overrides the texture's own filtering until it is unbound, so once it exists,
    // batches that do not want it bind 0.
    if (whole || wholePicture) glBindSampler(0, whole ? WholePictureSampler() : 0);

    Switch(GL_BLEND, surface.blending != Blending::Opaque);
    glDepthMask(surface.blending == Blending::Opaque);
    Switch(GL_CULL_FACE, !surface.twoSided);
    // Mirroring turns the winding round, and culling would otherwise drop the front faces.
    glFrontFace(batch.instance.IsMirrored() ? GL_CCW : GL_CW);
    SetClip(surface.clip, pass, viewport, limit);
    (batch.mesh ? largeMeshes.Of(batch.mesh) : stream).Draw(batch.firstIndex, batch.indexCount);
  }

  // Clearing and copying heed both.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  return static_cast<int>(list.Batches().size());
}

Coverage Painter::CoverageOf(const TexturePtr& texture, const Rect& uv) {
  GlTexture& copy = textures.Of(texture);
  // Takes up pending edits first, or the answer would describe the old pixels. `texture` must not
  // be null.
  copy.Bind(*texture);
  return copy.CoverageOf(uv);
}

unsigned Painter::WholePictureSampler() {
  if (wholePicture) return *wholePicture;
  const unsigned sampler = wholePicture.emplace(GlObject::Kind::Sampler);
  // A filter without a mipmap mode reads level 0 alone, however small the picture is drawn.
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

void Painter::DropUnused() {
  textures.DropUnused();
  largeMeshes.DropUnused();
}

const Shader& Painter::ShaderFor(const Surface& surface, const Pass& pass) {
  const Shader::Features features{
      .textured = surface.texture != nullptr,
      .blended = surface.blending != Blending::Opaque,
      .lit = surface.lit && pass.light,
      .shadowSamples = surface.receivesShadows ? pass.shadowSamples : 0};
  // The features are both the key and the constructor's argument; a shader is built just for a
  // combination not met before.
  return shaders.try_emplace(features, features).first->second;
}

}  // namespace nutmeg::engine

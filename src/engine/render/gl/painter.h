#pragma once

#include <map>
#include <optional>

#include "engine/render/batch/resource_cache.h"
#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/gl/shader.h"

namespace nutmeg::engine {

/// Turns batches into draw calls, and keeps the device's copies of what they use.
class Painter {
 public:
  /// Draws into `viewport` of the bound framebuffer, and gives the number of draw calls. With a
  /// `limit`, nothing outside those pixels is touched.
  int Draw(const BatchList& list, const Pass& pass, const PixelArea& viewport,
           const std::optional<PixelArea>& limit = {});
  /// What that part of the texture does to what lies under it, as the device holds it now.
  Coverage CoverageOf(const TexturePtr& texture, const Rect& uv);
  void DropUnused();

 private:
  const Shader& ShaderFor(const Surface& surface, const Pass& pass);
  /// Samples a picture that does not repeat from its whole size alone.
  unsigned WholePictureSampler();

  std::map<Shader::Features, Shader> shaders;
  ResourceCache<Texture, GlTexture> textures;
  ResourceCache<const Mesh, GlMesh> largeMeshes;
  GlMesh stream;
  std::optional<GlObject> wholePicture;
};

}  // namespace nutmeg::engine

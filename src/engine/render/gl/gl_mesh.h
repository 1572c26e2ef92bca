#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh.h"

namespace nutmeg::engine {

/// The device's copy of a mesh.
class GlMesh {
 public:
  /// An empty one, to be refilled again and again.
  GlMesh();
  explicit GlMesh(const Mesh& mesh);

  void Refill(const Mesh& mesh);
  void Draw(int firstIndex, int indexCount) const;

 private:
  void Fill(const Mesh& mesh, unsigned usage);

  GlObject layout{GlObject::Kind::VertexArray};
  GlObject vertices{GlObject::Kind::Buffer};
  GlObject indices{GlObject::Kind::Buffer};
};

}  // namespace nutmeg::engine

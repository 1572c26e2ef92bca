#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace nutmeg::engine {

/// All that must be equal for two things to share a draw call.
struct Surface {
  TexturePtr texture;
  Blending blending = Blending::Opaque;
  bool lit = false;
  bool twoSided = false;
  bool receivesShadows = false;
  /// Nowhere drawn smaller than half its size, so that no halving of its picture is ever sampled.
  /// A software renderer then samples the whole picture alone, which is cheaper and looks the same.
  bool halvingsUnused = false;
  /// In world x and y.
  std::optional<Rect> clip;

  /// For sprites, glyphs and particles.
  static Surface Flat(TexturePtr texture, Blending blending);
  bool operator==(const Surface&) const = default;
};

/// What sets one copy of a mesh apart.
struct MeshInstance {
  Mat4 toWorld{1};
  Color tint = Color::white;
  Vec2 textureOffset{0};

  bool IsMirrored() const;
  /// Turns normals; they need normalising afterwards.
  glm::mat3 NormalsToWorld() const;
};

/// The draw calls of one pass, in order. Flat triangles and small meshes are copied into one stream
/// in world space, where neighbours of the same surface share a call. `Clear` keeps the memory.
class BatchList {
 public:
  struct Batch {
    Surface surface;
    /// A large mesh, drawn from its own buffers; or null for a stretch of the stream.
    MeshPtr mesh;
    MeshInstance instance;
    int firstIndex = 0;
    int indexCount = 0;
  };

  /// Whether copying it every frame would cost more than a draw call of its own.
  static bool IsLarge(const Mesh& mesh);

  void Add(const Surface& surface, const MeshPtr& mesh, const MeshInstance& instance);
  void Add(const Surface& surface, std::span<const FlatVertex> triangles,
           const Mat4& toWorld = Mat4(1), Color tint = Color::white);
  void Add(const DrawList& list);
  void Clear();

  std::span<const Batch> Batches() const { return batches; }
  const Mesh& Stream() const { return stream; }

 private:
  /// Counts the last `indexCount` indices of the stream to a batch of that surface.
  void Extend(const Surface& surface, int indexCount);

  Mesh stream;
  std::vector<Batch> batches;
};

}  // namespace nutmeg::engine

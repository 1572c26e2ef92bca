#pragma once

#include "engine/render/mesh.h"

namespace nutmeg::engine {

/// An upright box.
struct Bounds {
  Vec3 center{0};
  Vec3 halfSize{0};

  static Bounds Around(const Mesh& mesh);
  /// The upright box around this one after `transform`.
  Bounds Transformed(const Mat4& transform) const;
};

/// The part of the world that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  /// May also be true for a box just off a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  /// They face inward.
  Vec4 planes[6];
};

}  // namespace nutmeg::engine

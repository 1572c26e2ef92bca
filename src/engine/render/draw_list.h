#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace nutmeg::engine {

/// A corner of a flat, unlit triangle.
struct FlatVertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color color = Color::white;
};

/// Flat triangles in the world, to be blended over the picture in the order they were added.
/// Neighbours with the same texture and clip share a batch. `Clear` keeps the memory.
class DrawList {
 public:
  struct Batch {
    TexturePtr texture;  ///< Null draws plain white.
    /// In world x and y.
    std::optional<Rect> clip;
    int firstVertex = 0;
    int vertexCount = 0;
    /// Whether it adds its light to the picture, in place of covering it.
    bool additive = false;
  };

  /// Three vertices to a triangle. They are moved by `toWorld`, and their opacity times `alpha`.
  void Add(std::span<const FlatVertex> triangles, const TexturePtr& texture, const Mat4& toWorld,
           float alpha = 1, const std::optional<Rect>& clip = {}, bool additive = false);
  void Clear();

  std::span<const FlatVertex> Vertices() const { return vertices; }
  std::span<FlatVertex> EditVertices() { return vertices; }
  std::span<const Batch> Batches() const { return batches; }

 private:
  std::vector<FlatVertex> vertices;
  std::vector<Batch> batches;
};

/// Appends the two triangles of an upright rectangle.
void AppendQuad(std::vector<FlatVertex>& triangles, const Rect& place, const Rect& uv, Color color);

/// A component that is drawn among the UI, in scene order, when its node lies under a canvas.
class CanvasDrawable {
 public:
  /// `alpha` comes from the canvas groups above it, and `clip` from the masks.
  virtual void DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) = 0;

 protected:
  ~CanvasDrawable() = default;
};

}  // namespace nutmeg::engine

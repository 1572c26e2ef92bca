#pragma once

#include <initializer_list>
#include <span>

#include "engine/render/mesh.h"

namespace nutmeg::engine {

/// Puts a low-poly mesh together from simple shapes, flat-shaded and coloured by vertex. Each shape
/// is centred on the place that `At` last set, with y as its axis, and has the last `Paint`:
///
///     MeshBuilder mast;
///     mast.Paint(steel).At({0, 5, 0}).Cylinder(0.3f, 0.2f, 10);
///     mast.Paint(lamp).At({0, 10, 0}, {30, 0, 0}).Box({3, 2, 0.2f});
///     renderer.mesh = mast.Build();
class MeshBuilder {
 public:
  MeshBuilder& Paint(Color newColor);
  /// Scales, then turns (in degrees), then moves the shapes that follow. A scale may mirror.
  MeshBuilder& At(Vec3 position, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1));
  MeshBuilder& At(const Mat4& newTransform);

  // Solids

  MeshBuilder& Box(Vec3 size);
  /// A box whose bottom and top differ; both are sizes in x and z.
  MeshBuilder& TaperedBox(Vec2 bottom, Vec2 top, float height);
  MeshBuilder& Cylinder(float bottomRadius, float topRadius, float height, int sides = 8);
  MeshBuilder& Cone(float radius, float height, int sides = 8);
  /// A cylinder between two points.
  MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
  /// Of `bands` rows of faces between its poles.
  MeshBuilder& Sphere(float radius, int sides = 8, int bands = 6);
  /// Of 20 triangles, each split into four `splits` times.
  MeshBuilder& Icosphere(float radius, int splits = 1);
  /// An outline of (radius, y) points from the bottom up, turned about the axis.
  MeshBuilder& Lathe(std::span<const Vec2> outline, int sides);

  // Flat shapes, which lie in x and z and face up

  /// A texture covers it `repeats` times, with its top towards +z.
  MeshBuilder& Quad(Vec2 size, Vec2 repeats = Vec2(1));
  MeshBuilder& Disc(float radius, int sides = 24);
  MeshBuilder& Ring(float innerRadius, float outerRadius, int sides = 24);

  /// A flat, convex face, its corners clockwise as seen from the front.
  MeshBuilder& Face(std::initializer_list<Vec3> corners);
  /// A copy of another mesh, its colours times the paint.
  MeshBuilder& Add(const Mesh& other);

  /// What has been made so far, for touching up: gradients, patterns, smooth normals.
  std::span<Mesh::Vertex> Vertices() { return mesh.vertices; }
  MeshPtr Build() const;

 private:
  void SplitFace(Vec3 a, Vec3 b, Vec3 c, float radius, int splits);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  Mesh mesh;
  Color color = Color::white;
  Mat4 transform{1};
  bool mirrored = false;
};

}  // namespace nutmeg::engine

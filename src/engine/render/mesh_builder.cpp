/*
 * Gathers shapes into one growing mesh. `Paint` and `At` only set state, which the shapes after
 * them pick up. The round shapes, apart from `Icosphere`, are outlines given to `Lathe`; all the
 * shapes end in `Face`, which places the corners, works out one normal for them and drops a face
 * without area. `Add` goes round `Face`, as its vertices bring their own normals, but both leave
 * the winding under a mirroring transform to `AddTriangle`.
 */
#include "engine/render/mesh_builder.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace nutmeg::engine {
namespace {

/// Where a (radius, y) point lies after `step` of `sides` steps about the y axis.
Vec3 Turned(Vec2 point, float step, int sides) {
  // `fmod` takes step 8 of 8 back to 0, so the last side ends on exactly the points where the
  // first began, with no crack from rounding.
  const float angle = 2 * pi * std::fmod(step, sides) / sides;
  return {point.x * std::cos(angle), point.y, point.x * std::sin(angle)};
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color newColor) {
  color = newColor;
  return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale) {
  return At(
      glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(euler)), scale));
}

MeshBuilder& MeshBuilder::At(const Mat4& newTransform) {
  transform = newTransform;
  // A negative determinant means that the transform turns shapes inside out, as a scale of (-1, 1,
  // 1) does; (-1, -1, 1) is a mere turn.
  mirrored = glm::determinant(transform) < 0;
  return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 size) {
  return TaperedBox({size.x, size.z}, {size.x, size.z}, size.y);
}

MeshBuilder& MeshBuilder::TaperedBox(Vec2 bottom, Vec2 top, float height) {
  const Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  Vec3 low[4], high[4];
  for (int i = 0; i < 4; ++i) {
    low[i] = Vec3(corners[i].x * bottom.x, -height, corners[i].y * bottom.y) / 2.f;
    high[i] = Vec3(corners[i].x * top.x, height, corners[i].y * top.y) / 2.f;
  }
  for (int i = 0; i < 4; ++i) Face({low[(i + 1) % 4], high[(i + 1) % 4], high[i], low[i]});
  // The bottom takes its corners in reverse, so that it faces down.
  return Face({high[0], high[1], high[2], high[3]}).Face({low[3], low[2], low[1], low[0]});
}

MeshBuilder& MeshBuilder::Cylinder(float bottomRadius, float topRadius, float height, int sides) {
  const float y = height / 2;
  // The outline starts and ends on the axis, which closes both ends with caps. A radius of 0, as
  // at a cone's tip, gives cap faces without area, and `Face` drops them.
  const Vec2 outline[] = {{0, -y}, {bottomRadius, -y}, {topRadius, y}, {0, y}};
  return Lathe(outline, sides);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, int sides) {
  return Cylinder(radius, 0, height, sides);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, int sides) {
  // `At` replaces the transform instead of adding to it, so the caller's is multiplied in below
  // and put back at the end.
  const Mat4 outer = transform;
  // The quarter turn about x lays the cylinder's y axis along z, which `LookRotation` then points
  // along the rod.
  const Quat along = LookRotation(to - from) * FromEuler({90, 0, 0});
  At(glm::translate(outer, (from + to) / 2.f) * glm::mat4_cast(along));
  return Cylinder(radius, radius, glm::distance(from, to), sides).At(outer);
}

MeshBuilder& MeshBuilder::Sphere(float radius, int sides, int bands) {
  std::vector<Vec2> outline{{0, -radius}};
  for (int i = 1; i < bands; ++i) {
    // Only the rings between the poles: 6 bands give five, 30 degrees apart. The poles are added
    // with a radius of exactly 0, which `Lathe` tests for and a computed sine of pi would miss.
    outline.push_back(radius * Vec2(std::sin(pi * i / bands), -std::cos(pi * i / bands)));
  }
  outline.emplace_back(0, radius);
  return Lathe(outline, sides);
}

// An icosahedron is two poles and two staggered rings of five corners.
MeshBuilder& MeshBuilder::Icosphere(float radius, int splits) {
  // At unit radius the rings lie 0.447 above and below the centre and are 0.894 wide from the
  // axis; the lower one is half a step, 36 degrees, further round.
  const Vec2 ring = glm::normalize(Vec2(2, 1));
  const auto upper = [&](int i) { return Turned(ring, i, 5); };
  const auto lower = [&](int i) { return Turned({ring.x, -ring.y}, i + 0.5f, 5); };
  for (int i = 0; i < 5; ++i) {
    SplitFace(upper(i), {0, 1, 0}, upper(i + 1), radius, splits);
    SplitFace(lower(i), upper(i), upper(i + 1), radius, splits);
    SplitFace(lower(i), upper(i + 1), lower(i + 1), radius, splits);
    SplitFace({0, -1, 0}, lower(i), lower(i + 1), radius, splits);
  }
  return *this;
}

void MeshBuilder::SplitFace(Vec3 a, Vec3 b, Vec3 c, float radius, int splits) {
  if (splits <= 0) {
    Face({a * radius, b * radius, c * radius});
    return;
  }
  // The midpoints are pushed out to the unit sphere, so `radius` is applied only once, at the last
  // level. Each split makes four triangles of one: 20, 80, 320.
  const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
  SplitFace(a, ab, ca, radius, splits - 1);
  SplitFace(ab, b, bc, radius, splits - 1);
  SplitFace(ca, bc, c, radius, splits - 1);
  SplitFace(ab, bc, ca, radius, splits - 1);
}

MeshBuilder& MeshBuilder::Lathe(std::span<const Vec2> outline, int sides) {
  for (std::size_t i = 1; i < outline.size(); ++i) {
    const Vec2 low = outline[i - 1], high = outline[i];
    for (int side = 0; side < sides; ++side) {
      const Vec3 a = Turned(low, side, sides), b = Turned(high, side, sides);
      const Vec3 c = Turned(high, side + 1, sides), d = Turned(low, side + 1, sides);
      // On the axis two of the four corners coincide: a and d at the low end, b and c at the high
      // one. A triangle is enough there.
      if (low.x == 0) {
        Face({a, b, c});
      } else if (high.x == 0) {
        Face({a, b, d});
      } else {
        Face({a, b, c, d});
      }
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec2 size, Vec2 repeats) {
  const std::size_t first = mesh.vertices.size();
  const Vec2 half = size / 2.f;
  Face({{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}});
  // Only the vertices that this call added are changed; there are none if the face was dropped.
  for (Mesh::Vertex& vertex : Vertices().subspan(first)) vertex.uv *= repeats;
  return *this;
}

MeshBuilder& MeshBuilder::Disc(float radius, int sides) { return Ring(0, radius, sides); }

MeshBuilder& MeshBuilder::Ring(float innerRadius, float outerRadius, int sides) {
  // Going inwards at one height, like the top cap of a cylinder, makes the faces look up.
  const Vec2 outline[] = {{outerRadius, 0}, {innerRadius, 0}};
  return Lathe(outline, sides);
}

MeshBuilder& MeshBuilder::Face(std::initializer_list<Vec3> corners) {
  const Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Vec3& corner : corners) {
    const Vec2 uv = uvs[(mesh.vertices.size() - first) % 4];
    mesh.vertices.push_back({transform * Vec4(corner, 1), {}, uv, color});
  }
  const std::span face = Vertices().subspan(first);
  // The cross products of the fan add up to a vector along the normal, twice the face's area long:
  // 8 for a 2 x 2 square.
  Vec3 area(0);
  for (std::uint32_t i = 2; i < face.size(); ++i) {
    area +=
        glm::cross(face[i - 1].position - face[0].position, face[i].position - face[0].position);
  }
  const float length = glm::length(area);
  // Takes the vertices back, so callers may pass collapsed corners. Written this way round, the
  // test also catches NaN.
  if (!(length > 0)) {
    mesh.vertices.resize(first);
    return *this;
  }
  // Mirrored corners run the other way round, which would point the normal inwards; the negative
  // length turns it back.
  for (Mesh::Vertex& vertex : face) vertex.normal = area / (mirrored ? -length : length);
  for (std::uint32_t i = 2; i < face.size(); ++i) AddTriangle(first, first + i - 1, first + i);
  return *this;
}

MeshBuilder& MeshBuilder::Add(const Mesh& other) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  // The inverse transpose keeps normals at right angles to their surface under an uneven scale,
  // and under a mirroring one as well, so no sign has to be changed here.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (const Mesh::Vertex& vertex : other.vertices) {
    mesh.vertices.push_back({transform * Vec4(vertex.position, 1), Normalized(turn * vertex.normal),
                             vertex.uv, vertex.color * color});
  }
  const auto& indices = other.indices;
  // One or two indices left over at the end are passed over.
  for (std::size_t i = 2; i < indices.size(); i += 3) {
    AddTriangle(first + indices[i - 2], first + indices[i - 1], first + indices[i]);
  }
  return *this;
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // Mirroring turns clockwise into anticlockwise; swapping two corners undoes that.
  if (mirrored) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Hands out a copy, so the builder can go on without changing a mesh that is already shared.
MeshPtr MeshBuilder::Build() const { return std::make_shared<Mesh>(mesh); }

}  // namespace nutmeg::engine

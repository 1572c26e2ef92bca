/*
 * Copies a mesh into two device buffers and draws ranges of its indices as triangles. The
 * constructor records the attribute layout once in a vertex array, and `Fill` then replaces the
 * contents of the buffers without touching it. `Fill` and `Draw` bind that array first, since it
 * also holds the binding of the index buffer.
 */
#include "engine/render/gl/gl_mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace nutmeg::engine {
namespace {

void SetAttribute(GLuint location, int floats, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Ties the attribute to the buffer bound to GL_ARRAY_BUFFER at this moment.
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

GlMesh::GlMesh() {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  SetAttribute(0, 3, offsetof(Mesh::Vertex, position));
  SetAttribute(1, 3, offsetof(Mesh::Vertex, normal));
  SetAttribute(2, 2, offsetof(Mesh::Vertex, uv));
  SetAttribute(3, 4, offsetof(Mesh::Vertex, color));
}

GlMesh::GlMesh(const Mesh& mesh) : GlMesh() { Fill(mesh, GL_STATIC_DRAW); }

void GlMesh::Refill(const Mesh& mesh) { Fill(mesh, GL_STREAM_DRAW); }

void GlMesh::Fill(const Mesh& mesh, unsigned usage) {
  glBindVertexArray(layout);
  // Unlike the index buffer, this binding is no part of the vertex array, so another mesh's buffer
  // may still be bound.
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Mesh::Vertex), mesh.vertices.data(),
               usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(std::uint32_t),
               mesh.indices.data(), usage);
}

void GlMesh::Draw(int firstIndex, int indexCount) const {
  glBindVertexArray(layout);
  // The offset is in bytes: index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace nutmeg::engine

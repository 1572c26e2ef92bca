#pragma once

#include <utility>

namespace nutmeg::engine {

/// Owns one object of the current OpenGL context.
class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Sampler, Renderbuffer, Framebuffer, Program };

  explicit GlObject(Kind kind);
  GlObject(GlObject&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    return *this;
  }
  ~GlObject();

  operator unsigned() const { return name; }

 private:
  Kind kind;
  unsigned name = 0;
};

/// Whether the current context draws on the processor, where every sample and every pass is dear.
bool IsSoftwareRenderer();

}  // namespace nutmeg::engine

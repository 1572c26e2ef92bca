/*
 * Makes and deletes one device object by its kind, and tells whether the device draws in software.
 * Constructor and destructor switch over the same kinds, so a new kind needs a case in both. The
 * context must be current at either end.
 */
#include "engine/render/gl/gl_object.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace nutmeg::engine {

GlObject::GlObject(Kind kind) : kind(kind) {
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Kind::Texture:
      glGenTextures(1, &name);
      break;
    case Kind::Sampler:
      glGenSamplers(1, &name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Kind::Program:
      name = glCreateProgram();
      break;
  }
}

GlObject::~GlObject() {
  // Move construction leaves 0 behind, with nothing to delete; move assignment swaps, so the old
  // object goes with the other's destructor.
  if (!name) return;
  switch (kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &name);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &name);
      break;
    case Kind::Sampler:
      glDeleteSamplers(1, &name);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &name);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case Kind::Program:
      glDeleteProgram(name);
      break;
  }
}

bool IsSoftwareRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Without a current context the name is null, which counts as not software. Both strings name
  // Mesa's software rasterizers.
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

}  // namespace nutmeg::engine

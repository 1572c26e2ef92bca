#pragma once

#include <compare>

#include "engine/render/batch/batch_list.h"
#include "engine/render/batch/shadow_view.h"
#include "engine/render/gl/gl_object.h"

namespace nutmeg::engine {

/// What is the same for everything that one pass draws.
struct Pass {
  Mat4 view{1};
  Mat4 projection{1};
  /// Without one, lit surfaces show their colours as they are.
  const DirectionalLight* light = nullptr;
  /// How many samples of the shadow map make a pixel's shadow: 0, 1 or 4.
  int shadowSamples = 0;
  ShadowView shadowView;
};

/// Links a program whose stages are attached; throws `failure` when the device cannot.
void Link(unsigned program, const char* failure);

/// The one shader, compiled with only the features that a surface needs.
class Shader {
 public:
  static constexpr int shadowMapUnit = 1;

  struct Features {
    bool textured = false;
    bool blended = false;
    bool lit = false;
    int shadowSamples = 0;

    auto operator<=>(const Features&) const = default;
  };

  /// Throws when the device cannot compile it.
  explicit Shader(const Features& features);

  void Use(const Pass& pass) const;
  /// After `Use`.
  void Prepare(const BatchList::Batch& batch) const;

 private:
  int Find(const char* uniform) const;
  void SetLight(const Pass& pass) const;
  void SetShadows(const Pass& pass) const;

  Features features;
  GlObject program{GlObject::Kind::Program};
};

}  // namespace nutmeg::engine

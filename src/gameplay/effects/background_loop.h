#pragma once

#include "engine/render/mesh_renderer.h"

namespace nutmeg::gameplay {

/// Scrolls the texture of the shared material of its node's mesh.
class BackgroundLoop : public Component {
 public:
  /// Texture widths and heights a second.
  float scrollXSpeed = 0;
  float scrollYSpeed = 0.1f;

  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  Ref<MeshRenderer> meshRenderer;
  /// What the material had before the scrolling.
  Vec2 organicOffset{0};
  Vec2 offset{0};
};

}  // namespace nutmeg::gameplay

#pragma once

#include <string>

#include "engine/render/text_mesh.h"

namespace nutmeg::gameplay {

/// Shows texts in the world that rise and vanish. They are pooled copies of one.
class TextMeshEffectManager : public Component {
 public:
  /// At the root of a template's copy, which is hidden.
  Ref<TextMesh> textMesh;
  /// How far a text rises, in world units, and in how many seconds.
  float moveYOffset = 1;
  float timeAnimation = 0.25f;
  int initialPoolSize = 10;

  /// `startPos` is in this node's space.
  void DoAnimation(const std::string& text, Color color, Vec3 startPos);
  void DoAnimation(const std::string& text, Color color, Vec3 startPos, float rise, float time);

 protected:
  void OnFirstFrame() override;
};

}  // namespace nutmeg::gameplay

#pragma once

#include <string>

#include "engine/ui/text.h"

namespace nutmeg::ui {

/// Shows short texts that pop up, rise and fade, from a pool.
class UITextEffectManager final : public Component {
 public:
  /// On the root of a node made from a `Template`.
  Ref<Text> text;
  int defaultFontSize = 28;
  float moveYOffset = 60;
  /// Seconds.
  float timeAnimation = 0.25f;
  int initialPoolSize = 10;

  /// `startPos` is in the world. A `fontSize` of 0 means the default.
  void DoAnimation(const std::string& content, Color color, Vec3 startPos, float rise, float time,
                   int fontSize = 0);
  void DoAnimation(const std::string& content, Color color, Vec3 startPos, int fontSize = 0) {
    DoAnimation(content, color, startPos, moveYOffset, timeAnimation, fontSize);
  }

 private:
  void OnFirstFrame() override;
};

}  // namespace nutmeg::ui

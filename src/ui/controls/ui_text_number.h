#pragma once

#include <string>

#include "engine/ui/text.h"

namespace nutmeg::ui {

/// A number that counts from one value to another, with a sound for each step and one at the end.
class UITextNumber final : public Component {
 public:
  /// The one on its own node when empty.
  Ref<Text> uiText;
  std::string soundCount = "sfx_score_loop";
  std::string soundCompleted = "sfx_score_stop";

  void SetText(std::string text);
  /// In seconds of scaled time; a `timeAnimation` of -1 follows from `endValue`.
  void DOAnimation(int startValue, int endValue, float timeAnimation, float delayTime = 0,
                   const std::string& fomat = "{0}", Action onDone = {});

 private:
  void OnCreate() override;
};

}  // namespace nutmeg::ui

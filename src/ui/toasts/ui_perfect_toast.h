#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace nutmeg::ui {

enum class UIAnimType { Scale, Zoom };

/// The word that pops up for a judgement during a run, and fades again. On scaled time.
class UIPerfectToast final : public Component {
 public:
  UIAnimType type = UIAnimType::Zoom;
  /// The anchored height that a scale pop leaves for. At 0 it shrinks away instead.
  float maxTranY = 100;
  Ref<Text> textMes;
  Ref<Node> textMesRectTransform;

  static inline ClassWide<bool> isAnimation{false};

  /// A pop lasts 1.25 times `timeAutoHide`; with `waitAnimation` it keeps others out until then.
  /// A clear `color` stands for the text's own.
  void Show(const std::string& mes, float timeAutoHide = 1.5f, bool waitAnimation = false,
            Color color = Color::clear);

 private:
  void OnCreate() override;

  void PopByScale(float startScale);
  void PopByZoom(float startDepth);
  /// Fades the text out along with `exit`, which ends the pop.
  void Leave(Tween exit);

  static inline ClassWide<bool> waitAnimationDone{false};
  static inline ClassWide<float> timeIn{0.25f}, timeDelay{0.25f};
  Color textColor = Color::FromBytes(255, 25, 10);
  float beginTranY = 0;
};

}  // namespace nutmeg::ui

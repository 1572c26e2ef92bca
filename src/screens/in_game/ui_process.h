#pragma once

#include <span>
#include <vector>

#include "engine/ui/controls.h"
#include "ui/panels/ui_anim_status.h"

namespace nutmeg::screens {

/// The bar that shows how far the run has come, with a mark for each star. Times are in seconds.
class UIProcess final : public Component {
 public:
  /// Their anchored positions are where the bar waits out of view, and where it shows. The second
  /// is taken from the bar on the first frame.
  Ref<Node> hidePos, showPos;
  Ref<Slider> processSlider;
  Ref<Node> processTransformHandle;
  bool isShowCheckPoints = true;
  /// The marks before and after they are reached, in the same order. A default mark is
  /// anchored at its place along the bar.
  std::vector<Ref<Node>> checkPointDefault, checkPointComplete;

  static inline ClassWide<Ref<UIProcess>> instance;
  /// Where each mark lies in the world, and on the bar's scale.
  static inline ClassWide<std::vector<Vec3>> CheckPointPosList;
  static inline ClassWide<std::vector<float>> checkPointValueList;

  static Node* HidePos() { return instance->hidePos; }
  static Node* ShowPos() { return instance->showPos; }
  // Null or empty without a display.
  static Slider* ProcessSlider() { return instance ? instance->processSlider.Get() : nullptr; }
  static Node* ProcessTransformHandle();
  static std::vector<Ref<Node>> CheckPointDefault();
  static std::vector<Ref<Node>> CheckPointComplete();

  /// Empties the bar, and places a mark at each step, a fraction of its length.
  void Init(float maxValue, std::span<const float> checkPointSteps);
  void SetProcess(float endValue, float timeAnimation);
  /// Shows the marks up to that index as reached.
  void SetCheckPoint(int checkPoint, float timeAnimation);
  void Show(Action actionOnDone = {});
  void Hide(Action actionOnDone = {});

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  ui::UIAnimStatus status = ui::UIAnimStatus::IsHide;
  float lastProcess = 0;
  int currentCheckPoint = -1;
};

}  // namespace nutmeg::screens

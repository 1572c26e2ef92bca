#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace nutmeg::ui {

/// The colours behind the menus: a camera's background takes the first colour of one of several
/// gradients, and some sprites take the last. Times are seconds of scaled time.
class UIBackgroundColor final : public Component {
 public:
  Ref<Camera> cameraColor;
  std::vector<Ref<SpriteRenderer>> spriteRenders;
  std::vector<Gradient> colorGradients;
  /// Always the first gradient.
  bool onlyOneColor = false;
  int currentIndex = -1;

  static inline ClassWide<Ref<UIBackgroundColor>> instance;
  static inline ClassWide<Gradient> CurrentColorGradient;

  /// Changes slowly to the gradient of a stage's index. Nothing without the component.
  static void Set(int index);
  /// `index` wraps round. For the gradient that is shown nothing happens, not even `onDone`.
  void Set(int index, float timeAnimation, float timeDelay, Action onDone = {});
  void Next(float timeAnimation, float timeDelay = 0.25f, Action onDone = {});

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  void Change(float timeAnimation, float timeDelay, Action onDone);
};

}  // namespace nutmeg::ui

#pragma once

#include <list>
#include <vector>

#include "engine/app/job.h"
#include "engine/render/sprite_renderer.h"

namespace nutmeg::ui {

/// The two layers of scenery behind the menus, which fade from one set of pictures to another.
/// Times are seconds of scaled time.
class UIBackgroundSprite final : public Component {
 public:
  /// The opacity of a shown picture.
  float spriteAlpha = 1;
  Ref<SpriteRenderer> spriteRendererMain, spriteRendererSub;
  /// One picture for each set.
  std::vector<SpritePtr> spritesListMain, spritesListThumb, spritesListSub;
  int currentIndex = -1;

  static inline ClassWide<Ref<UIBackgroundSprite>> instance;

  /// Changes to the set of a stage's index; `step` stages in a row share one.
  static void Set(int index, int step);
  /// That set's thumbnail; null without the component.
  static SpritePtr GetByIndex(int index, int step);

  /// `index` wraps round. `onHide` runs between the fade out and the fade in.
  void Set(int index, float timeAnimation, float timeDelay, Action onHide = {}, Action onDone = {});
  void Next(float timeAnimation, float timeDelay, Action onHide = {}, Action onDone = {});

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  void Change(float timeAnimation, float timeDelay, Action onHide, Action onDone);
  void ChangeLayer(SpriteRenderer* layer, const std::vector<SpritePtr>& pictures,
                   float timeAnimation, float timeDelay, Action onHide, Action onDone);
  /// Unpacks a picture that is about to fade in while the old one fades out, where frames are
  /// drawn, so that the frame that shows it does not wait for it.
  void ReadAhead(const SpritePtr& picture);

  std::list<Job> readingAhead;
};

}  // namespace nutmeg::ui

/*
 * Changes the pictures of two sprite layers by fading each layer out, swapping its sprite and
 * fading it in again. Set and Next choose the index, Change hands it to ChangeLayer once for each
 * layer, and both layers share currentIndex. Only the main layer carries the callbacks, so onHide
 * and onDone run once for a change.
 */
#include "ui/colors/ui_background_sprite.h"

#include <algorithm>

#include "engine/app/device.h"
#include "engine/tween/tween.h"
#include "ui/colors/wrap_index.h"

namespace nutmeg::ui {
namespace {

// Seconds.
constexpr float stageChangeTime = 0.5f;
constexpr float stageChangeDelay = 0.1f;
constexpr float fadeOutShare = 0.35f;

// With a step of 3, stages 0 to 2 give set 0 and stage 3 gives set 1. A step of 0 or less counts
// as 1, which avoids a division by zero.
int SetOf(int index, int step) { return index / std::max(step, 1); }

}  // namespace

void UIBackgroundSprite::OnFirstFrame() {
  // Both layers start transparent, so the first change has nothing to fade out and simply fades
  // in.
  if (spriteRendererMain) spriteRendererMain->color.a = 0;
  if (spriteRendererSub) spriteRendererSub->color.a = 0;
}

void UIBackgroundSprite::Set(int index, int step) {
  if (instance) instance->Set(SetOf(index, step), stageChangeTime, stageChangeDelay);
}

SpritePtr UIBackgroundSprite::GetByIndex(int index, int step) {
  if (!instance || instance->spritesListThumb.empty()) return nullptr;
  const auto& thumbs = instance->spritesListThumb;
  return thumbs[WrapIndex(SetOf(index, step), thumbs.size())];
}

void UIBackgroundSprite::Set(int index, float timeAnimation, float timeDelay, Action onHide,
                             Action onDone) {
  index = WrapIndex(index, spritesListMain.size());
  if (std::exchange(currentIndex, index) != index) {
    Change(timeAnimation, timeDelay, std::move(onHide), std::move(onDone));
  }
}

void UIBackgroundSprite::Next(float timeAnimation, float timeDelay, Action onHide, Action onDone) {
  ++currentIndex;
  Change(timeAnimation, timeDelay, std::move(onHide), std::move(onDone));
}

void UIBackgroundSprite::Change(float timeAnimation, float timeDelay, Action onHide,
                                Action onDone) {
  ChangeLayer(spriteRendererMain, spritesListMain, timeAnimation, timeDelay, std::move(onHide),
              std::move(onDone));
  ChangeLayer(spriteRendererSub, spritesListSub, timeAnimation, timeDelay, {}, {});
}

void UIBackgroundSprite::ChangeLayer(SpriteRenderer* layer, const std::vector<SpritePtr>& pictures,
                                     float timeAnimation, float timeDelay, Action onHide,
                                     Action onDone) {
  // A main layer without a renderer or pictures is skipped along with its callbacks.
  if (!layer || pictures.empty()) return;
  if (currentIndex >= std::ssize(pictures)) currentIndex = 0;
  ReadAhead(pictures.at(WrapIndex(currentIndex, pictures.size())));
  // Runs when the fade out has ended and reads currentIndex only then. The list is captured by
  // reference, which relies on Change passing member lists and no temporaries.
  const auto showNext = [=, this, &pictures] {
    Notify(onHide);
    // An empty entry leaves the old sprite in place, and the layer still fades back in.
    if (SpritePtr picture = pictures.at(WrapIndex(currentIndex, pictures.size()))) {
      layer->sprite = std::move(picture);
    }
    Fade(*layer, spriteAlpha, timeAnimation * (1 - fadeOutShare)).OnComplete(onDone);
  };
  // This must come before the new fade is made, or it would end that one too. Without it, an
  // earlier change could go on driving the same opacity.
  KillTweens(*layer);
  // A stage change of 0.5 s waits 0.1 s, fades out for 0.175 s and fades in for 0.325 s.
  Fade(*layer, 0, timeAnimation * fadeOutShare)
      .After(timeDelay)
      .OwnedBy(*this)
      .OnComplete(showNext);
}

void UIBackgroundSprite::ReadAhead(const SpritePtr& picture) {
  // Finished jobs are cleared only here, so the last ones stay in the list until the next change.
  readingAhead.remove_if([](const Job& job) { return job.IsDone(); });
  if (!picture || !picture->texture || !Screen::IsDrawn()) return;
  if (!picture->texture->UnpacksWhenDrawn()) return;
  readingAhead.emplace_back(
      RealWork::Kind::Awaited,
      [texture = picture->texture](const std::atomic<bool>&) { texture->UnpackAhead(); });
}

}  // namespace nutmeg::ui

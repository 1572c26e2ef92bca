/*
 * Fades a camera's background, a sprite and particles to palette entries, through static calls
 * that work on one instance. `CheckToChange` counts steps and, when a change is due, moves the
 * index on for `Set`, which wraps it for `DoColor`, which picks the entry and starts the fades.
 * The counters are class-wide, while the palette and the targets belong to the instance.
 */
#include "gameplay/camera/camera_color.h"

#include "engine/base/log.h"
#include "engine/tween/tween.h"

namespace nutmeg::gameplay {
namespace {

float Opacity(int alpha) { return alpha < 0 ? 1 : alpha / 255.f; }

/// `value` itself when there is nothing to divide by.
int Modulo(int value, int divisor) { return divisor == 0 ? value : value % divisor; }

}  // namespace

void CameraColor::Init(std::shared_ptr<core::Colors> colors, int cAlpha, int stepChange) {
  if (!instance) return Log::Error("[UIBackgroundColor] not INSTANCED");
  if (colors) instance->colorStyle = std::move(colors);
  instance->startAlpha = cAlpha;
  stepColorChange = stepChange;
  DoColor(0, 0);
}

void CameraColor::DoColor(int index, float timeAni) {
  const int size = instance ? instance->PaletteSize() : 0;
  // A missing instance counts as an empty palette, so past this point `instance` can be used
  // without another check.
  if (isGreenScreen || size == 0) return;
  instance->FadeTo(instance->colorStyle->List()[index >= 0 && index < size ? index : 0],
                   timeAni == 0 ? *timeAnimation : timeAni);
}

void CameraColor::Set(int index, float timeAnim) {
  if (!instance) return Log::Info("Camera NULL");
  DoColor(Modulo(index, instance->PaletteSize()), timeAnim);
}

void CameraColor::CheckToChange(bool force, float timeAni) {
  if (!instance) return Log::Error("[UIBackgroundColor] NULL");
  ++*stepCount;
  // With five entries and a step change of 5, a count that restarts at 0 is due at the fourth
  // step, where 4 % 5 equals 4.
  if (!force && Modulo(stepCount, stepColorChange) != instance->PaletteSize() - 1) return;
  stepCount = 0;
  // The index is left unwrapped here, since `Set` wraps it: from its initial 4, the first change
  // asks for 5, which is entry 0 of five.
  Set(++*nextColorIndex, timeAni);
}

void CameraColor::SetGreenScreen(const Toggle& toggle) {
  isGreenScreen = toggle.IsOn();
  for (const auto& hidden : greenScreenHide) {
    if (hidden) hidden->SetActive(!isGreenScreen);
  }
  // The flag has to be cleared before this forced change, because `DoColor` ignores requests while
  // it is set.
  if (!isGreenScreen) return CheckToChange(true, 0.25f);
  if (targetCamera) targetCamera->backgroundColor = greenScreenColor;
  if (targetSprite) targetSprite->color = greenScreenColor;
}

void CameraColor::OnCreate() {
  instance = this;
  for (int i = 0; i < PaletteSize(); ++i) {
    colorStyle->List()[i].accentColor.a = Opacity(startAlpha);
    colorStyle->List()[i].backgroundColor.a = Opacity(endAlpha);
  }
  Init(nullptr, startAlpha, 5);
}

int CameraColor::PaletteSize() const {
  return colorStyle ? static_cast<int>(colorStyle->List().size()) : 0;
}

// One particle in the old colour and one in the new go ahead of the sprite and the background.
void CameraColor::FadeTo(const core::ColorData& entry, float time) {
  curColorData = entry;
  const Color accent = entry.accentColor.WithAlpha(Opacity(startAlpha));
  if (targetParticle) {
    targetParticle->Emit(1);
    targetParticle->startColor = accent;
    targetParticle->startLifetime = time;
    targetParticle->Emit(1);
  }
  if (targetSprite) Tint(*targetSprite, accent, time * 1.1f).After(0.01f);
  if (targetCamera) {
    const Color background = entry.backgroundColor.WithAlpha(Opacity(startAlpha));
    Animate(*targetCamera, targetCamera->backgroundColor, background, time).After(0.02f);
  }
}

}  // namespace nutmeg::gameplay

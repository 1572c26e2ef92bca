/*
 * Turns the music's beat pulses into flashes and swells. While enabled, a decoration listens to
 * the rhythm event; OnRhythmHandle filters each pulse by game state and graphics quality, then
 * calls the subclass's Pulse.
 */
#include "ui/beat/ui_on_beat.h"

#include <algorithm>

#include "core/helpers/transform_extend.h"
#include "core/settings/quality_manager.h"
#include "core/state/game_state_manager.h"
#include "engine/tween/tween.h"
#include "music/players/spectrum_extend.h"

namespace nutmeg::ui {
namespace {

// Seconds.
constexpr float flashTime = 0.125f;
constexpr float fadeTime = 0.5f;
constexpr float swellDelay = 0.01f;

}  // namespace

void UIOnBeat::OnEnable() {
  music::SpectrumExtend::OnRhythmHandle.Add(*this, &UIOnBeat::OnRhythmHandle);
}

// Pairs with the Add in OnEnable, so a disabled decoration gets no pulses.
void UIOnBeat::OnDisable() { music::SpectrumExtend::OnRhythmHandle.Remove(*this); }

void UIOnBeat::OnRhythmHandle(float data) {
  const bool inItsState =
      onlyBeatOn == core::GameState::None || onlyBeatOn == core::GameStateManager::CurrentState();
  // The comparison is strict: with onlyDoThan at Low, nothing happens at Low itself.
  if (inItsState && core::QualityManager::Quality() > onlyDoThan) Pulse(data);
}

void UIOnBeatColor::OnCreate() {
  if (!spriteOnBeat) spriteOnBeat = node.Get<SpriteRenderer>();
  if (spriteOnBeat) spriteOnBeat->color = startColor;
}

void UIOnBeatColor::Pulse(float level) {
  if (!spriteOnBeat) return;
  SpriteRenderer& sprite = *spriteOnBeat;
  CompleteTweens(sprite);
  if (useBeatDataToAlpha) {
    // The level is scaled and capped at the end colour's opacity. With scale 0.5 and cap 1, level
    // 0.8 flashes to 0.4, while level 3 would give 1.5 and stops at 1.
    Fade(sprite, std::min(scaleBeatDataToAlpha * level, endColor.a), flashTime)
        .OnComplete([&sprite, rest = startColor.a] { Fade(sprite, rest, fadeTime); });
  } else {
    // The rest colour is copied when the pulse starts, so a change to startColor during the flash
    // takes effect from the next pulse.
    Tint(sprite, endColor, flashTime).OnComplete([&sprite, rest = startColor] {
      Tint(sprite, rest, fadeTime);
    });
  }
}

void UIOnBeatScale::Pulse(float /*level*/) {
  if (transformsOnBeat.empty()) return;
  // Wrapping before use keeps the index valid even if the list has shrunk since the last pulse.
  // With three nodes the order is 0, 1, 2, 0. The empty check above prevents a modulo by zero.
  indexOnBeat %= transformsOnBeat.size();
  core::TransformExtend::DoScale(transformsOnBeat[indexOnBeat++], scaleFrom, scaleTo, timeAnimation,
                                 swellDelay, true);
}

}  // namespace nutmeg::ui

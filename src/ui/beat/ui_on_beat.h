#pragma once

#include <vector>

#include "core/settings/quality.h"
#include "core/state/game_state.h"
#include "engine/render/sprite_renderer.h"

namespace nutmeg::ui {

/// A decoration that reacts to the music's beat pulses while it is live.
class UIOnBeat : public Component {
 public:
  /// The one game state in which it reacts; `None` means all.
  core::GameState onlyBeatOn = core::GameState::None;
  /// It reacts only at a graphics quality above this.
  core::Quality onlyDoThan = core::Quality::Low;

  void OnRhythmHandle(float data);

 protected:
  virtual void Pulse(float level) = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Flashes a sprite on every pulse.
class UIOnBeatColor final : public UIOnBeat {
 public:
  /// Whether only the opacity flashes, to the pulse's level times the scale.
  bool useBeatDataToAlpha = true;
  float scaleBeatDataToAlpha = 0.5f;
  /// The one on its own node when empty.
  Ref<SpriteRenderer> spriteOnBeat;
  /// At rest, and at the height of a flash.
  Color startColor = Color::white;
  Color endColor = Color::white;

 private:
  void OnCreate() override;
  void Pulse(float level) override;
};

/// Swells some nodes in turn, one on each pulse.
class UIOnBeatScale final : public UIOnBeat {
 public:
  std::vector<Ref<Node>> transformsOnBeat;
  float scaleFrom = 1;
  float scaleTo = 1.05f;
  /// Seconds.
  float timeAnimation = 0.35f;

 private:
  void Pulse(float level) override;

  std::size_t indexOnBeat = 0;
};

}  // namespace nutmeg::ui

#pragma once

#include <memory>
#include <vector>

#include "core/helpers/colors.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls.h"

namespace nutmeg::gameplay {

/// Colours a camera's background, a sprite and particles from a palette, and steps through it.
/// In green-screen mode it shows one flat colour instead. Times are in seconds.
class CameraColor : public Component {
 public:
  static inline ClassWide<Ref<CameraColor>> instance;
  /// What a time of 0 stands for.
  static inline ClassWide<float> timeAnimation{0.5f};
  static inline ClassWide<int> stepCount{5};
  static inline ClassWide<int> stepColorChange{5};
  static inline ClassWide<int> nextColorIndex{4};
  static inline ClassWide<bool> isGreenScreen{false};

  // Each may be missing.
  Ref<Camera> targetCamera;
  Ref<SpriteRenderer> targetSprite;
  Ref<ParticleSystem> targetParticle;
  /// Opacities in 0..255; below 0 is opaque.
  int startAlpha = 65;
  int endAlpha = 255;
  std::shared_ptr<core::Colors> colorStyle;
  /// The entry that is shown.
  core::ColorData curColorData;
  Color greenScreenColor = Color::FromBytes(0, 100, 0);
  std::vector<Ref<Node>> greenScreenHide;

  /// Shows the first entry. A null palette keeps the present one.
  static void Init(std::shared_ptr<core::Colors> colors, int cAlpha, int stepChange);
  /// Fades to an entry; to the first when there is no such entry.
  static void DoColor(int index, float timeAni);
  /// Fades to an entry, counting round the palette.
  static void Set(int index, float timeAnim);
  /// Counts a step, and fades to the next entry when its turn has come, or when forced.
  static void CheckToChange(bool force, float timeAni);
  void CheckToChange(float timeAni) { CheckToChange(false, timeAni); }
  void SetGreenScreen(const Toggle& toggle);

 protected:
  void OnCreate() override;

 private:
  int PaletteSize() const;
  void FadeTo(const core::ColorData& entry, float time);
};

}  // namespace nutmeg::gameplay

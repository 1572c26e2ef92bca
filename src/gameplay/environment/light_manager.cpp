/*
 * Turns the quality level into a shadow kind for one light and a shadow resolution for the whole
 * renderer. It subscribes on the first frame and then applies the current level itself.
 */
#include "gameplay/environment/light_manager.h"

#include "core/settings/quality_manager.h"
#include "engine/render/graphics.h"

namespace nutmeg::gameplay {

using core::Quality;

void LightManager::OnQualityChanged(Quality quality) {
  if (!directionLight) return;
  const bool shadows = quality == Quality::High || quality == Quality::Ultra;
  directionLight->shadows = shadows ? ShadowKind::Soft : ShadowKind::None;
  // Normal leaves the resolution as it was: after Ultra it is still VeryHigh, though this light's
  // shadows are off.
  if (quality == Quality::Ultra) {
    Graphics::shadowResolution = ShadowResolution::VeryHigh;
  } else if (quality == Quality::High) {
    Graphics::shadowResolution = ShadowResolution::Medium;
  } else if (quality != Quality::Normal) {
    Graphics::shadowResolution = ShadowResolution::Low;
  }
}

// The quality may have been set before this first frame.
void LightManager::OnFirstFrame() {
  core::QualityManager::OnQualityChanged.Add(*this, &LightManager::OnQualityChanged);
  OnQualityChanged(core::QualityManager::quality);
}

}  // namespace nutmeg::gameplay

#pragma once

#include "core/settings/quality.h"
#include "engine/render/light.h"

namespace nutmeg::gameplay {

/// Gives the light the shadows that the graphics quality allows.
class LightManager : public Component {
 public:
  Ref<DirectionalLight> directionLight;

  void OnQualityChanged(core::Quality quality);

 protected:
  void OnFirstFrame() override;
};

}  // namespace nutmeg::gameplay

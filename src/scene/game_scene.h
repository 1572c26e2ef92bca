#pragma once

#include "services/platform/service_providers.h"

namespace nutmeg::scene {

/// How the player meets the targets.
enum class ControlMode { Drag, Tap };

/// What is chosen when the game is started.
struct GameOptions {
  ControlMode control = ControlMode::Drag;
  /// Ads, analytics and the device's bridges; the host's, or none.
  services::ServiceProviders services;
};

/// Builds the whole game into the running `App`'s empty scene, before its first frame.
void BuildGameScene(const GameOptions& options);

}  // namespace nutmeg::scene

#pragma once

#include "engine/scene/node.h"

namespace nutmeg::core {
class DebugMode;
class QualityManager;
}  // namespace nutmeg::core

namespace nutmeg::music {
class MusicManager;
class SoundManager;
}  // namespace nutmeg::music

namespace nutmeg::scene {

/// The managers that have controls on a screen, for that screen to connect.
struct Managers {
  core::DebugMode& debugMode;
  core::QualityManager& quality;
  music::MusicManager& music;
  music::SoundManager& sound;
};

/// Builds every manager that shows nothing itself. They come first in the scene, so that the save
/// is loaded before any screen starts, and written before anything else hears of a pause.
Managers BuildManagers(Node& root);

}  // namespace nutmeg::scene

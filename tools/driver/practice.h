#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "music/chart/note_data.h"
#include "scene/field/play_field.h"
#include "scene/game_scene.h"

namespace nutmeg::driver {

/// The play field and its sound without any screens, for testing and measuring runs by themselves.
/// A run ends in `WaitGameOver` or `WaitComplete`, and stays there.
struct Practice {
  /// For `DriverOptions::buildScene`.
  static void BuildScene(const scene::GameOptions& options);
  static scene::PlayField& Field();

  /// Requests `Init` for a fresh run.
  static void Begin(music::NoteList notes, AudioClipPtr song);
  /// The same for a built-in stage.
  static void Begin(const std::string& stageId);
  /// Requests `Init` for a continue.
  static void Continue();
};

}  // namespace nutmeg::driver

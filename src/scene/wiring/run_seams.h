#pragma once

#include "scene/field/play_field.h"
#include "scene/wiring/managers.h"

namespace nutmeg::scene {

/// Connects the run to what lies outside the play field: the loader's notes, the hearts, vibration,
/// the screenshot and auto-play.
void ConnectRun(PlayField& field, const Managers& managers);

}  // namespace nutmeg::scene

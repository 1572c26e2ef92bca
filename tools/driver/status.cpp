#include "driver/status.h"

#include "core/state/game_state_manager.h"
#include "driver/screen_reader.h"
#include "engine/base/log.h"
#include "music/players/music_manager.h"

namespace nutmeg::driver {

Status ReadStatus() {
  Status status;
  status.state = NameOf(core::GameStateManager::CurrentState());
  if (const AudioSource* music = music::MusicManager::AudioSourceReal()) {
    status.audio = music->HeardPosition();
  }
  status.texts = TextsOnScreen();
  for (const Node* control : ControlsOnScreen()) status.controls.push_back(control->name);
  status.exceptions = Log::ExceptionCount();
  return status;
}

}  // namespace nutmeg::driver

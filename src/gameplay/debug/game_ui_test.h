#pragma once

#include "engine/scene/component.h"

namespace nutmeg::gameplay {

/// Drives the game state by hand, for trying the play field without the screens. It enters `Idle`
/// by itself after a second.
class GameUITest : public Component {
 public:
  void Init();
  void Play();
  void Pause();

 protected:
  void OnFirstFrame() override;
};

}  // namespace nutmeg::gameplay

#include "scene/game_scene.h"

namespace nutmeg::scene {

void BuildGameScene(const GameOptions& /*options*/) {}

}  // namespace nutmeg::scene

#pragma once

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "gameplay/run/game_control_type.h"

namespace nutmeg::core {
class FeedbackListenerManager;
}

namespace nutmeg::gameplay {
class BallManager;
class EnemiesManager;
class EnviroimentManager;
class GameCoreManager;
class PlayerManager;
class RoadManager;
}  // namespace nutmeg::gameplay

namespace nutmeg::scene {

/// The parts of the play field that the rest of the scene connects to. Left to it are:
///
/// - `roads->stageNotes`: the notes of the stage in play;
/// - `run->onVibrate` and `ball->onScreenShot`;
/// - `player->dragCtrl->dragSliderUI`, before the first frame;
/// - the `gameObject` templates of the balls, characters and themes, which show here as soon as
///   their catalogues announce them.
class PlayField final : public Component {
 public:
  Ref<gameplay::GameCoreManager> run;
  Ref<gameplay::RoadManager> roads;
  Ref<gameplay::PlayerManager> player;
  Ref<gameplay::BallManager> ball;
  Ref<gameplay::EnemiesManager> defenders;
  Ref<gameplay::EnviroimentManager> surroundings;
  /// The run's own reactions are bound already, and come before any that are added.
  Ref<core::FeedbackListenerManager> feedback;
  Ref<Camera> camera;
  Ref<DirectionalLight> light;
  /// Takes every press that no screen stops.
  Ref<Node> touchPanel;
};

/// Builds the play field as the last child of `parent`. Build it before the screens, so that their
/// canvas lies over its touch panel, and the run hears of each game state before they do.
/// The scene needs a `GameStateManager`, a `DelayAction`, and the music and sound players.
PlayField& BuildPlayField(Node& parent, gameplay::GameControlType controlType);

}  // namespace nutmeg::scene

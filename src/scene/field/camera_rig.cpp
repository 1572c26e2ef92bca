#include "gameplay/camera/camera_animator.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/player/player_manager.h"
#include "scene/field/field_looks.h"
#include "scene/field/field_parts.h"

// The rig follows the footballer. On it the boom takes a pose for each screen, and on the boom the
// camera has its place for play, from which it swings down for the shot at goal.
namespace nutmeg::scene::field {
namespace {

// High enough to tell the targets apart, and far enough back to show the outer lanes.
constexpr Vec3 cameraPosition{0, 3.9f, -5.6f};
constexpr Vec3 cameraAngles{21, 0, 0};
/// Little, so that the pitch does not slide away under the finger.
constexpr float sidewaysFollow = 0.25f;

AnimatorState Pose(std::string trigger, Vec3 position, Vec3 angles, float seconds) {
  using enum AnimationClip::Property;
  AnimatorState state;
  state.name = std::move(trigger);
  state.clip.tracks = {{"", Position, {{0, position}}}, {"", Euler, {{0, angles}}}};
  state.crossFade = seconds;
  return state;
}

AnimatorStates BoomPoses() {
  return std::make_shared<const std::vector<AnimatorState>>(std::vector{
      // The menus look the footballer in the face: from afar at first, then from near.
      Pose("LoadMain", {0, 0, 0}, {-10, 160, 0}, 0),
      Pose("Main", {1, -0.7f, -2.8f}, {-16, 160, 0}, 0.8f),
      Pose("LoadGame", {0, 1, -1}, {0, 0, 0}, 0.6f),
      Pose("InGame", {0, 0, 0}, {0, 0, 0}, 0.6f),
      // Lower and further back, which takes in the tackle as well as the goal.
      Pose("Result", {0, 0.9f, -0.9f}, {-18, 0, 0}, 0.6f),
      Pose("Continue", {0, 0, 0.5f}, {-8, 20, 0}, 0.6f),
  });
}

}  // namespace

void AddCameraRig(PlayField& field) {
  Node& rig = field.node.AddChild("Camera rig");
  Node& boom = rig.AddChild("Boom");
  auto& poses = boom.Add<Animator>();
  poses.states = BoomPoses();
  poses.unscaledTime = true;
  boom.Add<gameplay::CameraAnimator>();

  auto& camera = boom.AddChild("Camera").Add<Camera>();
  camera.node.SetLocalPosition(cameraPosition);
  camera.node.SetLocalEuler(cameraAngles);
  DressCamera(camera);
  field.camera = camera;

  auto& controller = rig.Add<gameplay::CameraController>();
  controller.IsFollowing = true;
  controller.gameCamera = camera;
  controller.followTransform = rig;
  controller.targetFollow = field.player->playerCtrl->node;
  controller.followDeltaX = sidewaysFollow;
  controller.speedX = 30;
  controller.freezeY = true;
  camera.fieldOfView = controller.defaultFieldOfView;
}

}  // namespace nutmeg::scene::field

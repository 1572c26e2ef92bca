#include "gameplay/ball/ball_manager.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/skins/character_anim_controller.h"
#include "gameplay/skins/character_skin_manager.h"
#include "gameplay/zones/trigger.h"
#include "scene/field/field_layout.h"
#include "scene/field/field_looks.h"
#include "scene/field/field_parts.h"
#include "scene/field/model_slot.h"

namespace nutmeg::scene::field {
namespace {

using namespace gameplay;

/// What lies this far behind the footballer has left the picture.
constexpr float garbageDistance = 4;

CharacterSkinManager& AddSkin(Node& body) {
  auto& skin = body.AddChild("Skin").Add<CharacterSkinManager>();
  Node& model = skin.node.AddChild("Model");
  model.Add<Animator>().states = FootballerStates();
  auto& driver = model.Add<CharacterAnimController>();
  driver.minDistancePass = 1.2f;
  driver.deltaForIgnorePassAnim = 1;
  skin.characterAnim = driver;

  auto& slot = model.Add<ModelSlot>();
  slot.Show(DefaultFootballer());
  slot.Follow<data::CharacterData>();
  return skin;
}

}  // namespace

void AddFootballer(PlayField& field) {
  Node& node = field.node.AddChild("Footballer");
  auto& player = node.Add<PlayerManager>();
  player.moveCtrl = node.AddChild("Mover").Add<MovementController>();
  player.dragCtrl = node.AddChild("Drag follower").Add<DragmentController>();
  // With the touch camera's view, this keeps him about under the finger.
  player.dragCtrl->dragDelta = 2.5f;
  player.dragCtrl->dragRangeX = dragRange;
  player.rotateDragSpeed = 3;
  player.rotateDragMax = 35;

  Node& body = node.AddChild("Body");
  body.tag = footballerTag;
  player.playerCtrl = body.Add<PlayerController>();
  player.playerCtrl->skin = AddSkin(body);

  // Registered here, since the tap mode switches it off before any zone looks for it.
  player.hitboxDragMode = body.AddChild("Hit box");
  player.hitboxDragMode->tag = hitBoxTag;
  Trigger::AddTargetWithTag(hitBoxTag, *player.hitboxDragMode);

  player.garbageTf = node.AddChild("Garbage follower");
  Node& garbage = player.garbageTf->AddChild("Garbage");
  garbage.tag = garbageTag;
  garbage.SetLocalPosition({0, 0, -garbageDistance});
  field.player = player;
}

void AddBall(PlayField& field) {
  Node& node = field.node.AddChild("Ball");
  // So that a ball at height 0 lies on the grass.
  node.SetLocalPosition({0, ballRadius, 0});
  auto& ball = node.Add<BallManager>();
  ball.player = field.player;
  ball.skin = node.AddChild("Skin").Add<BallSkinManager>();
  ball.skin->node.SetLocalPosition({0, 0, 0.5f});
  ball.skin->currentBall = DefaultBall().Instantiate(ball.skin->node);
  ball.modelRotateSpeed = 900;
  ball.followOffset = 0.25f;

  // A parabola, struck hard and slowing.
  ball.curveMoveY = Curve{{{0, 0, 4}, {1, 0, -4}}};
  ball.curveMoveZ = Curve{{{0, 0, 1.5f}, {1, 1, 0.5f}}};
  ball.heightAtX1 = 0.1f;
  ball.heightAtX2 = 0.4f;
  ball.heightAtX4 = 1;
  ball.heightAtX8 = 1.8f;
  field.ball = ball;
}

}  // namespace nutmeg::scene::field

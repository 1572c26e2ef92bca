#include "scene/field/play_field.h"

#include "core/feedback/feedback_listeners.h"
#include "engine/ui/canvas.h"
#include "gameplay/ball/ball_manager.h"
#include "gameplay/defenders/enemies_manager.h"
#include "gameplay/environment/enviroiment_manager.h"
#include "gameplay/player/touch_panel_event_script.h"
#include "gameplay/road/road_manager.h"
#include "gameplay/run/game_core_manager.h"
#include "gameplay/zones/trigger_manager.h"
#include "music/players/sound_manager.h"
#include "scene/field/field_parts.h"

namespace nutmeg::scene {
namespace {

using gameplay::GameCoreManager;

/// About 28 pixels of a 540-pixel window to either side: the middle of the ring.
constexpr float perfectRange = 0.25f;
/// The start, and enough targets to read the rhythm ahead.
constexpr int recordsAhead = 7;

void SetUpRun(PlayField& field, gameplay::GameControlType controlType) {
  GameCoreManager& run = *field.run;
  run.controlType = controlType;
  run.hitPerfectRange = perfectRange;
  run.numOfRoadInScene = recordsAhead;
  run.roads = field.roads;
  run.player = field.player;
  run.ball = field.ball;
  run.enemies = field.defenders;

  // The road's zones must see the footballer where the clock has him, before he moves on; and the
  // surroundings are laid out by the new road.
  const std::initializer_list<core::Manager*> order{field.roads, field.player, field.ball,
                                                    field.defenders, field.surroundings};
  int priority = static_cast<int>(order.size());
  for (core::Manager* manager : order) manager->priority = priority--;
}

void BindFeedback(PlayField& field) {
  GameCoreManager& run = *field.run;
  auto& feedback = field.node.Add<core::FeedbackListenerManager>();
  field.feedback = feedback;
  feedback.OnActionHit.Add(run, &GameCoreManager::DoHit);
  feedback.OnActionPerfect.Add(run, &GameCoreManager::DoPerfect);
  feedback.OnActionNormal.Add(run, &GameCoreManager::DoNormal);
  feedback.OnActionMiss.Add(run, &GameCoreManager::DoMiss);
  feedback.OnCheckpoint_1.Add(run, [&run] { run.DoCheckpoint(1); });
  feedback.OnCheckpoint_2.Add(run, [&run] { run.DoCheckpoint(2); });
  feedback.OnCheckpoint_3.Add(run, [&run] { run.DoCheckpoint(3); });
}

/// Every hit has its kick from the run controller; a perfect one gets a crisper one on top. These
/// follow the footballer's state, since the feedback moments come too late for the beat.
void PlayVerdictSound(core::ObjectState state) {
  using enum core::ObjectState;
  if (state == DoActionPerfectLeft || state == DoActionPerfectRight) {
    music::SoundManager::Play("sfx_kick_perfect");
  } else if (state == MissAction || state == HitEnemy) {
    music::SoundManager::Play("sfx_miss");
  }
}

void AddTouchPanel(PlayField& field) {
  Node& canvas = field.node.AddChild("Touch canvas");
  canvas.Add<Canvas>();
  Node& panel = canvas.AddChild("Touch panel");
  panel.Stretch();
  panel.Add<gameplay::TouchPanelEventScript>();
  field.touchPanel = panel;

  // It never moves or zooms, so that a pixel of the finger's is always the same way on the pitch.
  Node& camera = field.node.AddChild("Touch camera");
  camera.tag = "TouchCamera";
  camera.Add<Camera>().layerMask = 0;
}

}  // namespace

PlayField& BuildPlayField(Node& parent, gameplay::GameControlType controlType) {
  const Template playField("Play field", [controlType](Node& node) {
    auto& field = node.Add<PlayField>();
    field.run = node.Add<GameCoreManager>();
    node.Add<gameplay::TriggerManager>();
    field::AddRoad(field, controlType);
    field::AddFootballer(field);
    field::AddBall(field);
    field::AddDefenders(field);
    field::AddSurroundings(field);
    field::AddCameraRig(field);
    AddTouchPanel(field);
    SetUpRun(field, controlType);
    BindFeedback(field);
    field.player->OnStateChanged.Add(field, PlayVerdictSound);
  });
  return *playField.Instantiate(parent).Get<PlayField>();
}

}  // namespace nutmeg::scene

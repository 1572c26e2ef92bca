/*
 * Assembles a complete playing field in code and offers the steps by which tests play on it.
 * BuildField creates the game-wide managers, then the field with footballer, ball, road and
 * surroundings, and connects them to the GameCoreManager held in `run`. Prepare then loads a chart
 * and waits until the game is ready, and Start does both and taps to begin. The waiting helpers
 * run simulated time until a condition holds and report a failure if it never does.
 */
#include "gameplay/run_fixture.h"

#include "core/state/delay_action.h"
#include "gameplay/player/touch_panel_event_script.h"
#include "gameplay/road/game_level_manager.h"
#include "gameplay/skins/character_skin_manager.h"
#include "gameplay/zones/trigger.h"
#include "music/chart/midi_helper.h"
#include "music/players/music_manager.h"
#include "music/players/sound_manager.h"

namespace nutmeg::gameplay {
namespace {

// Makes a zone that looks for nodes tagged "Player", the tag AddFootballer gives to the body.
// `ahead` shifts the rectangle forward along z.
template <class Kind>
Kind& AddZone(Node& node, Vec3 size, float ahead = 0) {
  auto& zone = node.Add<Kind>();
  zone.targetTag = "Player";
  zone.axisCollider = ColliderAxis::XZ;
  zone.rectCollider = {{0, 0, ahead}, size};
  return zone;
}

Animator& AddAnimator(Node& node) {
  // One state for each value from 0 to Fall, named as ToString spells it, so a pose can be found
  // by its name. A pose numbered above Fall would get no state.
  std::vector<AnimatorState> states(static_cast<int>(AnimState::Fall) + 1);
  for (int i = 0; i < std::ssize(states); ++i) states[i].name = ToString(static_cast<AnimState>(i));
  auto& animator = node.Add<Animator>();
  animator.states = std::make_shared<const std::vector<AnimatorState>>(states);
  return animator;
}

// Serves as the builder of the road prefab, so whatever a RoadController refers to has to be
// created here, on the piece itself.
void BuildPiece(Node& node) {
  auto& piece = node.Add<RoadController>();
  piece.ignitePreAction = AddZone<IgnitePlayerPreAction>(node, Vec3(-1));
  piece.igniteWaitAction = AddZone<IgnitePlayerWaitAction>(node, Vec3(-1));
  piece.igniteHitBox = AddZone<IgniteEnterHitBox>(node, Vec3(1), 0.5f);
  node.Add<Trigger>();
  piece.targetSprite = node.AddChild("Ring").Add<SpriteRenderer>();
  piece.hitParticle = node.Add<ParticleSystem>();
}

void BuildDefender(Node& node) {
  auto& defender = node.Add<EnemyController>();
  // A point: he is touched only when a test puts him on the footballer.
  AddZone<IgniteEnterHitBox>(node, Vec3(0));
  node.Add<Trigger>();
  Node& skin = node.AddChild("Skin");
  defender.skin = skin.Add<EnemySkinManager>();
  AddAnimator(skin);
  defender.skin->enemyAnim = skin.Add<EnemyAnimController>();
  // The animation controller sits on the skin's node and needs this link back to the defender on
  // the parent node.
  defender.skin->enemyAnim->controller = defender;
}

}  // namespace

void RunTest::BuildField(GameControlType controlType) {
  host.keepLog = true;
  // Comes before the field so that the state manager, delays and music already exist when the
  // field's components are made.
  Build([](Node& node) {
    node.Add<GameStateManager>();
    node.Add<core::DelayAction>();
    node.Add<AudioSource>().SetClip(LoadAudioClip("music/menu_loop"));
    node.Add<music::MusicManager>();
  });
  Build([this, controlType](Node& field) {
    // Set before the helpers below run, because they store their parts in `run` and subscribe with
    // it as the owner. AddBall likewise reads `player`, so the footballer must be added before the
    // ball.
    run = field.Add<GameCoreManager>();
    run->controlType = controlType;
    field.Add<GameLevelManager>();
    // Added last to first: it is the priorities that must order them.
    AddSurroundings(field);
    defenders = field.AddChild("Defenders").Add<EnemiesManager>();
    defenders->enemyPrefabs = {{"First", BuildDefender}, {"Second", BuildDefender}};
    AddFootballer(field);
    AddBall(field);
    run->roads = roads = field.AddChild("Road").Add<RoadManager>();
    roads->roadPrefab = {"Piece", BuildPiece};
    // The function itself is stored, not its result, because Prepare sets the notes only after the
    // field is built.
    roads->stageNotes = music::MidiHelper::NoteDatas;
    // No sidesteps: every piece lies straight ahead, so a footballer at x = 0 stays in line with
    // the road.
    roads->minDistanceX = roads->maxDistanceX = 0;
    roads->priority = 3;
    player->priority = 2;
    ball->priority = 1;
    BindFeedback(field);
  });
  Step();
}

void RunTest::AddFootballer(Node& field) {
  run->player = player = field.AddChild("Footballer").Add<PlayerManager>();
  player->moveCtrl = field.AddChild("Mover").Add<MovementController>();
  player->dragCtrl = field.AddChild("Follower").Add<DragmentController>();
  player->dragCtrl->gameCamera = field.AddChild("Camera").Add<Camera>();
  player->garbageTf = field.AddChild("Garbage");
  Node& body = field.AddChild("Body");
  // Without this tag the zones of pieces and defenders would not react to him.
  body.tag = "Player";
  player->playerCtrl = body.Add<PlayerController>();
  player->hitboxDragMode = body.AddChild("Hit box");
  auto& skin = body.AddChild("Skin").Add<CharacterSkinManager>();
  AddAnimator(skin.node);
  skin.characterAnim = footballerAnim = skin.node.Add<CharacterAnimController>();
  player->playerCtrl->skin = skin;
  // Keeps every state in the order it was reported, so tests can check the whole sequence and not
  // just the last state.
  player->OnStateChanged.Add(*run,
                             [this](ObjectState state) { footballerStates.push_back(state); });
}

void RunTest::AddBall(Node& field) {
  run->ball = ball = field.AddChild("Ball").Add<BallManager>();
  ball->player = player;
  // Two keys of value 0 with slopes 4 and -4 describe the arc 4t(1 - t), which peaks at 1 halfway
  // through.
  ball->curveMoveY = Curve{{{0, 0, 4}, {1, 0, -4}}};
  ball->skin = ball->node.AddChild("Skin").Add<BallSkinManager>();
  ball->skin->currentBall = ball->skin->node.AddChild("Old ball");
}

void RunTest::AddSurroundings(Node& field) {
  surroundings = field.AddChild("Surroundings").Add<EnviroimentManager>();
  surroundings->grassTfs = {field.AddChild("Tile"), field.AddChild("Tile")};
  surroundings->goalHomeObject = field.AddChild("Home");
  surroundings->goalAwayObject = field.AddChild("Away");
  // The keeper's animator goes on the away goal, so that node must be assigned first.
  surroundings->goalKeeperAnim = AddAnimator(*surroundings->goalAwayObject);
}

void RunTest::BindFeedback(Node& field) {
  auto& feedback = field.Add<core::FeedbackListenerManager>();
  feedback.OnActionHit.Add(*run, &GameCoreManager::DoHit);
  feedback.OnActionPerfect.Add(*run, &GameCoreManager::DoPerfect);
  feedback.OnActionNormal.Add(*run, &GameCoreManager::DoNormal);
  feedback.OnActionMiss.Add(*run, &GameCoreManager::DoMiss);
  // Each pass raises the counter and captures a copy of it, so the three listeners hold 1, 2 and
  // 3; the order of the events in the list decides which star each one reports.
  int star = 0;
  for (Event<>* moment :
       {&feedback.OnCheckpoint_1, &feedback.OnCheckpoint_2, &feedback.OnCheckpoint_3}) {
    moment->Add(*run, [this, star = ++star] { run->DoCheckpoint(star); });
  }
  run->onVibrate.Add(*run, [this] { host.Vibrate(); });
}

void RunTest::Prepare(const std::vector<float>& noteTimes) {
  // The chart must be in place before Init, as the road is built from it on the way to Ready.
  music::MidiHelper::SetNoteDatas(music::ChartOf(noteTimes));
  GameStateManager::Init();
  AwaitState(GameState::Ready);
}

void RunTest::Start(GameControlType controlType, const std::vector<float>& noteTimes) {
  BuildField(controlType);
  Prepare(noteTimes);
  Tap();
}

void RunTest::Continue() {
  // Resumes after a lost run. No chart is set here, so the one from Prepare stays in use.
  GameStateManager::RebornContinue();
  GameStateManager::Init();
  AwaitState(GameState::Ready);
}

void RunTest::PlayUntil(float clock) {
  // Gives the clock one second more than the time asked for, so a stopped game fails the test
  // instead of hanging it.
  EXPECT_TRUE(RunUntil([&] { return run->Elapsed() >= clock; }, clock + 1))
      << "The clock stopped at " << run->Elapsed();
}

void RunTest::AwaitState(GameState wanted) {
  EXPECT_TRUE(RunUntil([&] { return State() == wanted; }, 30))
      << "The state is " << NameOf(State()) << ", not " << NameOf(wanted);
}

// Raises the panel's static event directly, which is why the field needs no canvas or touch panel.
void RunTest::Tap() { TouchPanelEventScript::OnDragBeginHandle(Vec3(0)); }

// Moves the node of the drag controller, not the body, and sets y and z back to 0 as well.
void RunTest::StandAt(float x) { player->dragCtrl->node.SetLocalPosition({x, 0, 0}); }

void RunTest::ListenToSounds() {
  Make<music::SoundManager>([](music::SoundManager& sounds) {
    sounds.soundPath = "No sounds";
    sounds.loadAllSoundsAtStart = false;
    sounds.soundIntro.clear();
  });
}

// Finds a piece by the index of its record, not by its place among the children. The result is
// null when no child carries that index or the child is not a RoadController, so callers have to
// allow for that.
RoadController* RunTest::Piece(int index) {
  for (const auto& child : roads->allChildren) {
    if (child->RoadIndex() == index) return dynamic_cast<RoadController*>(child.Get());
  }
  return nullptr;
}

}  // namespace nutmeg::gameplay

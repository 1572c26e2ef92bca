/*
 * Drives the game's state machine and what hangs on it: the scene manager base, the singleton
 * base, the delay queue and the feedback events. A test requests a state or sends a moment, lets
 * frames pass with `Step` or `RunFor`, and compares a diary of short words with what it expects.
 * `Heard` hands over the diary and leaves it empty, so a check covers just what happened since the
 * one before. The state requests are static calls that work through the one `GameStateManager`
 * made in `SetUp`.
 */
#include "core/feedback/feedback_handlers.h"
#include "core/feedback/feedback_listeners.h"
#include "core/feedback/game_state_listeners.h"
#include "core/state/delay_action.h"
#include "core/state/game_manager_base.h"
#include "core/state/game_state_manager.h"
#include "core/state/singleton.h"
#include "core_test.h"

namespace nutmeg::core {
namespace {

using Game = GameStateManager;

// Keeps a weak hold on the state component, so that a test can destroy its node and see how the
// static calls behave afterwards.
class StateTest : public CoreTest {
 protected:
  void SetUp() override { machine = Make<GameStateManager>(); }

  // Writes a change as "last>current". Listeners run in the order they were added, so where a test
  // calls this decides what the diary sees.
  void WatchStates() {
    Game::OnStateChanged.Add(*app, [this](GameState current, GameState last) {
      diary.push_back(std::string(NameOf(last)) + ">" + std::string(NameOf(current)));
    });
  }

  Ref<GameStateManager> machine;
};

TEST_F(StateTest, OnlyChangesAndAForcedIdleAreAnnounced) {
  WatchStates();
  // From None a forced `Idle` gives one announcement, because the state is None already. From Idle
  // it passes through None first and gives two, as the second forced call shows.
  Game::Idle(true);
  EXPECT_EQ(Heard(), Lines{"None>Idle"});
  Game::Idle(false);
  EXPECT_EQ(Heard(), Lines{});
  // The repeated request was not announced, yet it moved the current state into the last one, so
  // both are Idle now.
  EXPECT_EQ(Game::LastState(), GameState::Idle);
  Game::Idle(true);
  EXPECT_EQ(Heard(), (Lines{"Idle>None", "None>Idle"}));
  EXPECT_EQ(Logged("StateChanged"), 0);
}

TEST_F(StateTest, ARequestInsideABroadcastIsAnnouncedFirst) {
  Game::GameOver();
  // Must be added before the diary. It requests Init while RebornContinue is still being
  // broadcast, so the inner broadcast reaches the diary first and the outer one resumes after it
  // with its own, by now older, arguments.
  Game::OnStateChanged.Add(*app, [](GameState current, GameState) {
    if (current == GameState::RebornContinue) Game::Init();
  });
  WatchStates();
  Game::RebornContinue();
  EXPECT_EQ(Heard(), (Lines{"RebornContinue>Init", "GameOver>RebornContinue"}));
  EXPECT_EQ(Game::CurrentState(), GameState::Init);
}

TEST_F(StateTest, AListenersExceptionReachesTheCallerAfterTheChange) {
  // The throwing listener stands ahead of the diary, which therefore hears nothing: an exception
  // ends the broadcast. The state is set before the listeners run, so it stays Play.
  Game::OnStateChanged.Add(*app, [] { throw std::runtime_error("listener"); });
  WatchStates();
  EXPECT_THROW(Game::Play(), std::runtime_error);
  EXPECT_EQ(Game::CurrentState(), GameState::Play);
  EXPECT_EQ(Heard(), Lines{});
}

TEST_F(StateTest, WithoutTheComponentThereIsNoState) {
  Game::Ready();
  WatchStates();
  // The state was Ready. With the component gone both states read None, and a request changes and
  // announces nothing.
  machine->node.Destroy();
  Step();
  Game::Play();
  EXPECT_EQ(Game::CurrentState(), GameState::None);
  EXPECT_EQ(Game::LastState(), GameState::None);
  EXPECT_EQ(Heard(), Lines{});
}

TEST_F(StateTest, IsBusyWhileInTheBackground) {
  app->SetBackground(true);
  EXPECT_TRUE(*Game::isBusy);
  app->SetBackground(false);
  EXPECT_FALSE(*Game::isBusy);
}

// Appends one word for each handler the base calls, so that a single string shows which handlers
// ran, how often and in what order.
class Director : public GameManagerBase<Director> {
 public:
  std::string calls;

 private:
  void TouchPanelEventScript_OnPointerDownHandle(Vec3) override { calls += "touch "; }
  void IdleGame() override { calls += "idle "; }
  void LoadGame() override { calls += "load "; }
  void InitGame() override { calls += "init "; }
  void ReadyGame() override { calls += "ready "; }
  void PlayGame() override { calls += "play "; }
  void PauseGame() override { calls += "pause "; }
  void ResumeGame() override { calls += "resume "; }
  void RestartGame() override { calls += "restart "; }
  void QuitGame() override { calls += "quit "; }
  void NextGame() override { calls += "next "; }
  void WaitingGameOver() override { calls += "losing "; }
  void GameOver() override { calls += "lost "; }
  void WaitingGameComplete() override { calls += "winning "; }
  void CompleteGame() override { calls += "won "; }
  void RebornContinueGame() override { calls += "continue "; }
  void RebornCheckPointGame() override { calls += "checkpoint "; }
  void TutotialGame() override { calls += "tutorial "; }
};

/// Every state that can be requested, with a resume and a forced `Idle`.
void TourTheStates() {
  // `Play` comes twice: after `Ready` it is a start, but straight after `Pause` it is a resume,
  // which the scene manager reports through a different handler.
  for (auto request : {Game::LoadMain, Game::LoadGame, Game::Init, Game::Ready, Game::Play,
                       Game::Pause, Game::Play, Game::WaitGameOver, Game::GameOver,
                       Game::RebornContinue, Game::RebornCheckPoint, Game::WaitComplete,
                       Game::Complete, Game::Restart, Game::Next, Game::Tutorial}) {
    request();
  }
  // Forced, so that it is announced whatever state came before.
  Game::Idle(true);
}

TEST_F(StateTest, ASceneManagerGetsOneHandlerForEachStateFromItsFirstFrame) {
  auto& director = Make<Director>();
  EXPECT_EQ(Director::instance.Get(), &director);
  // Requested before the manager's first frame, so it leaves no "idle" at the front of the
  // expected calls.
  Game::Idle();
  Step();
  TourTheStates();
  // `LoadMain` and `LoadGame` together give a single "load", and the second `Play` gives "resume"
  // instead of "play".
  EXPECT_EQ(director.calls,
            "load init ready play pause resume losing lost continue checkpoint winning won "
            "restart next tutorial idle ");
}

TEST_F(StateTest, SlowMotionRunsOnRealTime) {
  auto& director = Make<Director>();
  director.DOSlowMotion(0, 1, Note("slow"));
  RunFor(0.5f);
  // The scale falls from 1 along a cubic curve: halfway through the second, 0.5 * 0.5 * 0.5 =
  // 0.125 is left. Were the effect to run on scaled time, it would slow itself down and could not
  // get away from zero.
  EXPECT_NEAR(Time::Scale(), 0.125f, 0.02f);
  RunFor(0.55f);
  director.DOStopSlowMotion(0.5f, 0.5f, Note("normal"));
  RunFor(0.45f);
  // The first half second is a wait, so after 0.45 s the scale is still 0. The rise takes the
  // other half second and is over at 1.05 s.
  EXPECT_EQ(Time::Scale(), 0);
  RunFor(0.6f);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Heard(), (Lines{"slow", "normal"}));
}

class Referee : public Singleton<Referee> {};

TEST_F(StateTest, ASingletonKeepsTheFirst) {
  // Asking for a missing instance gives null and logs a hint, while `InstanceExists` further down
  // asks without needing an instance.
  EXPECT_EQ(Referee::Instance(), nullptr);
  EXPECT_EQ(Logged("Do you add component Referee into gameobject?"), 1);

  Watch(Referee::InstanceSet, "set");
  // `isDontDestroy` is set on a child on purpose: the request is meant for root nodes, so it is
  // answered with a log line that names the node and its type.
  Node& booth =
      Build([](Node& node) { node.AddChild("Whistle").Add<Referee>().isDontDestroy = true; });
  EXPECT_EQ(Logged("on non root gameobject: \n name => Whistle ~ type => nutmeg::core::"), 1);
  // The duplicate is gone after a frame, and `InstanceSet` is not raised for it. The first one
  // stays the instance until its own node is destroyed.
  const Ref<Referee> second = Make<Referee>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(Referee::Instance(), booth.GetInChildren<Referee>());
  EXPECT_EQ(Heard(), Lines{"set"});

  booth.Destroy();
  Step();
  EXPECT_FALSE(Referee::InstanceExists());
}

// Leaves the game in Play with a `DelayAction` that has had one frame, since the queue does not
// move while the game is paused.
class DelayTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Make<DelayAction>();
    Step();
    Game::Play();
  }
};

TEST_F(DelayTest, TakesOneEntryAFrame) {
  // Five entries take five frames. The empty action and the one that queues "c" use up a frame
  // without a word, a negative delay counts as none, and "c" joins the end of the queue, behind
  // "b".
  DelayAction::Run(0, Note("a"));
  DelayAction::Run(0, {});
  DelayAction::Run(0, [this] { DelayAction::Run(0, Note("c")); });
  DelayAction::Run(-1, Note("b"));
  for (const Lines& expected : {Lines{"a"}, Lines{}, Lines{}, Lines{"b"}, Lines{"c"}}) {
    Step();
    EXPECT_EQ(Heard(), expected);
  }
}

TEST_F(DelayTest, APauseHoldsTheQueueButNotADelayThatHasStarted) {
  DelayAction::Run(0.2f, Note("started"));
  DelayAction::Run(0.2f, Note("queued"));
  // Takes "started" off the queue, so its delay is running when the pause comes. "queued" is still
  // waiting for its turn and is held.
  Step();
  Game::Pause();
  RunFor(1);
  EXPECT_EQ(Heard(), Lines{"started"});

  Game::WaitGameOver();
  // The delay counts scaled time: at half speed 0.2 s lasts 0.4 s. After 0.35 s just 0.175 s have
  // counted, and after 0.5 s it is 0.25 s.
  Time::SetScale(0.5f);
  RunFor(0.35f);
  EXPECT_EQ(Heard(), Lines{});
  RunFor(0.15f);
  EXPECT_EQ(Heard(), Lines{"queued"});
}

TEST_F(DelayTest, InitAndIdleDropWhatIsStillQueued) {
  // `Idle` needs the lambda because its parameter has a default value, which is lost when a
  // function is turned into an `Action`.
  for (const Action& leave : {Action(Game::Init), Action([] { Game::Idle(); })}) {
    DelayAction::Run(0.1f, Note("started"));
    DelayAction::Run(0, Note("dropped"));
    // One frame starts the first entry and leaves the second in the queue, where leaving the game
    // drops it. The started one still finishes.
    Step();
    leave();
    Game::Play();
    RunFor(0.5f);
    EXPECT_EQ(Heard(), Lines{"started"});
  }
}

using FeedbackTest = StateTest;

TEST_F(FeedbackTest, EachMomentRaisesItsOwnEvent) {
  auto& moments = Make<FeedbackListenerManager>();
  Watch(moments.OnActionPerfect, "ActionPerfect");
  Watch(moments.OnActionNormal, "ActionNormal");
  Watch(moments.OnActionMiss, "ActionMiss");
  Watch(moments.OnActionHit, "ActionHit");
  Watch(moments.OnInRange, "InRange");
  Watch(moments.OnCheckpoint_1, "Checkpoint_1");
  Watch(moments.OnCheckpoint_2, "Checkpoint_2");
  Watch(moments.OnCheckpoint_3, "Checkpoint_3");
  Watch(moments.OnEndOfCombo, "EndOfCombo");
  Step();
  // Goes through the enum itself and compares by name, so a new moment without an event of the
  // same name fails here. Start, End and EndOfCombo are expected to raise nothing.
  for (const auto& [moment, name] : EnumEntries(FeedbackState{})) {
    const bool silent = name == "Start" || name == "End" || name == "EndOfCombo";
    FeedbackManager::Send(moment);
    EXPECT_EQ(Heard(), silent ? Lines{} : Lines{std::string(name)});
  }
}

TEST_F(FeedbackTest, AListenerHearsItsMomentWhileEnabledAndNeedsTheHubToWait) {
  auto& listener = Make<FeedbackListener>();
  listener.feedbackState = FeedbackState::ActionHit;
  Watch(listener.listenEvents, "hit");
  // Three sends give one "hit": the first is another moment and the second comes while the
  // listener is disabled.
  FeedbackManager::Send(FeedbackState::ActionMiss);
  listener.SetEnabled(false);
  FeedbackManager::Send(FeedbackState::ActionHit);
  listener.SetEnabled(true);
  FeedbackManager::Send(FeedbackState::ActionHit);
  EXPECT_EQ(Heard(), Lines{"hit"});

  listener.delay = 0.3f;
  // A delayed reaction needs a `FeedbackManager` to wait on. Without one this send is lost, so the
  // single "hit" after 0.35 s belongs to the send that follows the hub's creation.
  FeedbackManager::Send(FeedbackState::ActionHit);
  Make<FeedbackManager>();
  FeedbackManager::Send(FeedbackState::ActionHit);
  RunFor(0.25f);
  EXPECT_EQ(Heard(), Lines{});
  RunFor(0.1f);
  EXPECT_EQ(Heard(), Lines{"hit"});

  FeedbackManager::Send(FeedbackState::ActionHit);
  // Destroying the listener during its delay cancels the reaction.
  listener.node.Destroy();
  RunFor(0.5f);
  EXPECT_EQ(Heard(), Lines{});
}

TEST_F(FeedbackTest, HandlersRunInOrderBeforeTheHubAndPayloadsQueue) {
  using enum FeedbackState;
  Make<FeedbackManager>();
  Watch(FeedbackManager::onFeedbackListener, "hub");
  auto& handlers = Make<FeedbackHandlerManager>([this](auto& manager) {
    for (const auto& [moment, line] : {std::pair{End, "a"}, {InRange, "other"}, {End, "b"}}) {
      // `template` is required because `manager` has a deduced type, so the compiler cannot know
      // that `Add` is a template.
      auto& handler = manager.node.template Add<FeedbackHandler>();
      handler.feedbackState = moment;
      Watch(handler.handleEvents, line);
    }
  });
  // The flag decides whether the hub is told. This call gives "a", "b"; the next has no handler
  // for Start and gives "hub" alone; the third gives "a", "b", "hub".
  handlers.DoFeedback(End, false);
  handlers.DoFeedback(Start, true);
  handlers.DoFeedback(End, {.i = 1}, true);
  EXPECT_EQ(Heard(), (Lines{"a", "b", "hub", "a", "b", "hub"}));

  FeedbackManager::Send(End, {.i = 2});
  EXPECT_EQ(FeedbackManager::GetData(Start).i, 0);
  // Payloads wait in a queue of their own moment, and reading takes one off: 1 from `DoFeedback`,
  // 2 from `Send`, then the default 0.
  for (int expected : {1, 2, 0}) EXPECT_EQ(FeedbackManager::GetData(End).i, expected);
}

TEST_F(FeedbackTest, GameStatesRaiseTheirEvents) {
  auto& states = Make<GSFeedbackListener>();
  Watch(states.OnGSInit, "init");
  Watch(states.OnGSReady, "ready");
  Watch(states.OnGSIdle, "idle");
  Watch(states.OnGSPlay, "play");
  Watch(states.OnGSPause, "pause");
  Watch(states.OnGSRestart, "restart");
  Watch(states.OnGSWaitGameOver, "losing");
  Watch(states.OnGSGameOver, "lost");
  Watch(states.OnGSWaitComplete, "winning");
  Watch(states.OnGSComplete, "won");
  Watch(states.OnGSReborn, "reborn");
  Step();
  TourTheStates();
  // A resume counts as "play" again, and both ways of being reborn share one event. The load
  // states raise nothing here.
  EXPECT_EQ(Heard(), (Lines{"init", "ready", "play", "pause", "play", "losing", "lost", "reborn",
                            "reborn", "winning", "won", "restart", "init", "idle"}));
}

TEST_F(FeedbackTest, ADisabledStateListenerReactsOnlyWhenAskedTo) {
  auto& listener = Make<GameStateFeedbackListener>({}, "Crowd");
  listener.gameState = GameState::Idle;
  Watch(listener.listenEvents, "idle");
  // Forced each time, because a plain `Idle` would not be announced again while the state is Idle
  // already.
  Game::Idle(true);
  listener.node.SetActive(false);
  Game::Idle(true);
  EXPECT_EQ(Heard(), Lines{"idle"});
  listener.listenningWhileDisable = true;
  Game::Idle(true);
  EXPECT_EQ(Heard(), Lines{"idle"});
  // One log line for a reaction: the request made while the node was inactive and the flag still
  // off left none.
  EXPECT_EQ(Logged("Crowd: Idle"), 2);
}

}  // namespace
}  // namespace nutmeg::core

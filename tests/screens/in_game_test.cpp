// The run's own displays: the score and its streak bonus, the hearts, the progress marks, the
// panel's buttons and the loading bar, made by hand as the scene would.

#include <gmock/gmock.h>

#include "core/state/game_state_manager.h"
#include "data/files/file_extend.h"
#include "data/statistics/game_statistics.h"
#include "data/store/data_manager.h"
#include "engine/ui/canvas.h"
#include "screens/in_game/ui_heart.h"
#include "screens/in_game/ui_in_game.h"
#include "screens/in_game/ui_process.h"
#include "screens/in_game/ui_score.h"
#include "screens/loading/load_game_content.h"
#include "screens/loading/ui_load_game.h"
#include "support/engine_test.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::screens {
namespace {

using core::GameState;
using core::GameStateManager;
using data::DataManager;
using data::GameStatistics;
using testing::ElementsAre;

// Builds the widgets of a run by hand under one canvas, then drives them as a run would: by
// writing the static statistics, by entering states of the game and by calling the widgets
// themselves. The tests then read what the widgets show in their texts, switched nodes and slider
// values. Statistics, state, settings and hearts are reached through statics that the cases of a
// test share, so the order of the writes matters. Whatever is animated needs time to run before it
// is read.
constexpr int heartPlaces = 5;

// The builders keep the widgets that they make in the fields at the end; the hearts have none,
// since `UIHeart::instance` reaches them.
class InGameTest : public test::EngineTest {
 protected:
  InGameTest() {
    Make<GameStateManager>();
    Make<DataManager>([](DataManager& store) { store.UseBuiltInAssets(); });
    Build([this](Node& root) {
      root.Add<Canvas>();
      root.Add<ui::UIManager>();
      BuildScore(root);
      BuildHearts(root);
      BuildProgress(root);
      BuildPanel(root);
      BuildLoading(root);
    });
    Step(2);
  }

  template <class T>
  static T& Part(Node& parent, const std::string& name) {
    return parent.AddChild(name).Add<T>();
  }

  void BuildScore(Node& root) {
    auto& made = Part<UIScore>(root, "Score");
    // Each text is handed over twice, as the component to write and as the node that it stands on.
    made.scoreTxt = Part<Text>(made.node, "Points");
    made.scoreTxtTransform = made.scoreTxt->node;
    made.comboTxt = Part<Text>(made.node, "Combo");
    made.comboTxtTransform = made.comboTxt->node;
    made.scaleScoreTxt = Part<Text>(made.node, "Bonus");
    made.scaleScoreTxtTransform = made.scaleScoreTxt->node;
    made.scaleScoreProcess = Part<Image>(made.node, "Gauge");
    auto& pop = Part<ui::UIPerfectToast>(made.node, "Judgement");
    pop.textMes = Part<Text>(pop.node, "Word");
    pop.textMesRectTransform = pop.textMes->node;
    made.perfectToast = pop;
    score = made;
  }

  void BuildHearts(Node& root) {
    auto& made = Part<UIHeart>(root, "Hearts");
    for (int i = 0; i < heartPlaces; ++i) {
      Node& place = made.node.AddChild("Place");
      made.heartObjs.emplace_back(place);
      made.heartImgs.emplace_back(place.AddChild("Heart"));
    }
  }

  void BuildProgress(Node& root) {
    auto& made = Part<UIProcess>(root, "Progress");
    made.processSlider = Part<Slider>(made.node, "Bar");
    made.showPos = made.node.AddChild("Shown");
    made.hidePos = made.node.AddChild("OutOfSight");
    // Away from the shown place, so that the end of a slide can be told from its start.
    made.hidePos->SetAnchoredPosition({0, 300});
    for (int i = 0; i < 3; ++i) {
      Node& mark = made.processSlider->node.AddChild("Star");
      made.checkPointDefault.emplace_back(mark);
      // The won star hangs below its mark, as a node of its own that can be switched without the
      // mark.
      made.checkPointComplete.emplace_back(mark.AddChild("Won"));
    }
    progress = made;
  }

  void BuildPanel(Node& root) {
    Node& node = root.AddChild("In game");
    node.Add<ui::UIAnimation>().dontPlayWithParent = true;
    auto& made = node.Add<UIInGame>();
    made.playButton = Part<Button>(node, "Play");
    made.pauseButton = Part<Button>(node, "Pause");
    made.resumeButton = Part<Button>(node, "Resume");
    made.backButton = Part<Button>(node, "Home");
    made.stageName = Part<Text>(node, "Song");
    panel = made;
  }

  void BuildLoading(Node& root) {
    Node& node = root.AddChild("Loading");
    auto& made = node.Add<UILoadGame>();
    made.anim = node.Add<ui::UIAnimation>();
    made.anim->dontPlayWithParent = true;
    made.statusLabel = Part<Text>(node, "Status");
    made.percentLabel = Part<Text>(node, "Percent");
    made.imageTimer = Part<Image>(node, "Timer");
    made.processSlider = Part<Slider>(node, "Bar");
    loading = made;
  }

  /// As the run controller starts a run, and reacts to its hits.
  static void StartRun() {
    GameStatistics::SetScore(0);
    GameStatistics::SetPerfectToScale(0);
    GameStatistics::SetPerfect(0);
    // The report of the reset streak scored a point, which the run's own score replaces.
    GameStatistics::SetScore(0);
  }
  static void Perfect() {
    // A hit only raises the two counts. The score is not written here: its points come from the
    // reaction to these writes.
    GameStatistics::SetPerfectToScale(GameStatistics::PerfectToScale() + 1);
    GameStatistics::SetPerfect(GameStatistics::Perfect() + 1);
  }
  static void Normal() {
    GameStatistics::SetPerfectToScale(0);
    GameStatistics::SetPerfect(0);
    // The score is read after the two resets, so the point that their report scores is kept: 18
    // becomes 19 there and 20 here.
    GameStatistics::SetScore(GameStatistics::Score() + 1);
  }
  static void Enter(std::initializer_list<void (*)()> states) {
    for (const auto state : states) state();
  }

  // The word stays in the text after its pop-up, so clear it first where a missing pop-up has to
  // be noticed.
  std::string Popped() const { return score->perfectToast->textMes->text; }
  static int Shown(const std::vector<Ref<Node>>& nodes) {
    return static_cast<int>(
        std::ranges::count_if(nodes, [](const auto& n) { return n->IsActive(); }));
  }
  static bool IsShown(const Component* part) { return part->node.IsActive(); }

  Ref<UIScore> score;
  Ref<UIProcess> progress;
  Ref<UIInGame> panel;
  Ref<UILoadGame> loading;
};

TEST_F(InGameTest, PerfectHitsScoreTheBonusOfTheirStreakRankAndNameTheRankReached) {
  StartRun();
  for (int hit = 0; hit < 11; ++hit) Perfect();
  // 1 for each of the first four (the fourth raises the rank but carries the rank before), then 2.
  EXPECT_EQ(GameStatistics::Score(), 3 * 1 + 1 + 7 * 2);
  EXPECT_EQ(score->scoreTxt->text, "18");
  EXPECT_EQ(score->comboTxt->text, "11");
  EXPECT_EQ(*GameStatistics::Combo, 11);
  RunFor(0.1f);
  EXPECT_EQ(Popped(), "GOOD");
  EXPECT_EQ(score->scaleScoreTxt->text, "2");

  // A normal hit: the broken streak's report adds 1, the hit itself 1; the combo goes, and the
  // gauge empties.
  Normal();
  EXPECT_EQ(GameStatistics::Score(), 20);
  EXPECT_FALSE(IsShown(score->comboTxt));
  // The combo goes at once, but the bonus and its gauge are read only after they have had time to
  // run down.
  RunFor(1.3f);
  EXPECT_EQ(score->scaleScoreTxt->text, "1");
  EXPECT_EQ(score->scaleScoreProcess->fillAmount, 0);
  EXPECT_EQ(*GameStatistics::Combo, 11) << "The best combo stays";

  // A new streak counts its combo from the start.
  Perfect();
  EXPECT_EQ(score->comboTxt->text, "1");
  EXPECT_TRUE(IsShown(score->comboTxt));
}

TEST_F(InGameTest, AHighScoreIsCalledOnceAboveFiftyAndTheSongsBest) {
  data::StageData& song = *DataManager::CurrentStage();
  struct Case {
    int best, score;
    bool pops;
  };
  // Once it has been called, no later run calls it again.
  for (const auto [best, points, pops] :
       {Case{100, 60, false}, Case{10, 50, false}, Case{50, 51, true}, Case{50, 70, false}}) {
    // `song` refers to the current stage itself, so this is the best that the points are measured
    // against. 60 stays below 100; 50 beats 10 but is not above fifty; 51 passes both; 70 would
    // too, had the call not been spent on 51.
    song.score = best;
    // Otherwise the word of the third case would still be there for the fourth to read.
    score->perfectToast->textMes->text.clear();
    GameStatistics::SetScore(0);
    GameStatistics::SetScore(points);
    EXPECT_EQ(Popped() == "HIGH SCORE", pops) << best << " " << points;
    RunFor(2);
  }
}

TEST_F(InGameTest, HeartsFollowTheSettingsAndTheLastOneLostEndsTheRun) {
  // A reference into the settings: what is written here is what the next `DoInit` reads, and the
  // five that `DoInit` puts in place of 0 is seen here as well.
  int& lives = DataManager::GameConfig()->liveAtStart;
  lives = 3;
  Enter({GameStateManager::Init, GameStateManager::Play});
  UIHeart::DoInit();
  EXPECT_EQ(Shown(UIHeart::instance->heartImgs), 3);
  EXPECT_EQ(Shown(UIHeart::instance->heartObjs), 3);
  // Two losses leave 3 - 2 = 1 heart and the run goes on; the next one reaches 0 and turns the
  // state to `WaitGameOver`.
  for (int lost = 1; lost <= 2; ++lost) UIHeart::instance->Add(-1);
  EXPECT_EQ(UIHeart::Heart(), 1);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  UIHeart::instance->Add(-1);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitGameOver);
  // The run is ending: the hearts stand still.
  UIHeart::instance->Add(-1);
  EXPECT_EQ(UIHeart::Heart(), 0);
  GameStateManager::Complete();
  // A direct write is ignored too once the run is complete: the count stays 0 and does not become
  // 4.
  UIHeart::SetHeart(4);
  EXPECT_EQ(UIHeart::Heart(), 0);

  // A single heart shows no places; no hearts at all in the settings become five, and stay so.
  Enter({GameStateManager::Init, GameStateManager::Play});
  lives = 1;
  UIHeart::DoInit();
  EXPECT_EQ(Shown(UIHeart::instance->heartObjs), 0);
  lives = 0;
  UIHeart::DoInit();
  EXPECT_EQ(UIHeart::Heart(), 5);
  EXPECT_EQ(lives, 5);
  // Unlike at a start, where 0 becomes five, a continue with 0 in the settings gives a single
  // heart.
  DataManager::GameConfig()->liveAtReborn = 0;
  UIHeart::DoReborn();
  EXPECT_EQ(UIHeart::Heart(), 1);
}

TEST_F(InGameTest, TheProgressMarksSitAtTheirStepsAndTurnAsTheStarsCome) {
  GameStatistics::SetTotalProcess(1);
  std::vector<float> places;
  // A mark is placed by its anchor, as a share of the bar's length, so it keeps its step at any
  // width.
  for (const auto& mark : progress->checkPointDefault) places.push_back(mark->AnchorMin().x);
  EXPECT_THAT(places, ElementsAre(0.3f, 0.6f, 1.f));
  EXPECT_EQ(Shown(progress->checkPointDefault), 3);
  EXPECT_EQ(Shown(progress->checkPointComplete), 0);

  for (int stars = 1; stars <= 3; ++stars) {
    GameStatistics::SetStars(stars);
    EXPECT_EQ(Shown(progress->checkPointComplete), stars);
  }
  GameStatistics::SetProcess(0.5f);
  EXPECT_FLOAT_EQ(progress->processSlider->Value(), 0.5f);

  // A new run starts over; without marks to show, stars change nothing.
  progress->isShowCheckPoints = false;
  // Back to 0 first, so that the 2 below is a real change, which must still show nothing.
  GameStatistics::SetStars(0);
  GameStatistics::SetTotalProcess(1);
  EXPECT_EQ(Shown(progress->checkPointDefault), 0);
  GameStatistics::SetStars(2);
  EXPECT_EQ(Shown(progress->checkPointComplete), 0);
}

TEST_F(InGameTest, TheBarSlidesInOnceAndOutToBeSwitchedOff) {
  Node& bar = progress->processSlider->node;
  EXPECT_FALSE(bar.IsActive());
  progress->Show();
  progress->Show();
  RunFor(0.3f);
  EXPECT_TRUE(bar.IsActive());
  EXPECT_EQ(bar.AnchoredPosition(), progress->showPos->AnchoredPosition());
  int hidden = 0;
  // Two calls with a callback each, yet one count: a bar already on its way out does not report
  // twice, so a caller cannot rely on one report for each call.
  progress->Hide([&hidden] { ++hidden; });
  progress->Hide([&hidden] { ++hidden; });
  RunFor(0.3f);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(bar.IsActive());
}

TEST_F(InGameTest, ThePlayButtonComesBackWithARunThatWaitsForItsFirstTouch) {
  struct Case {
    void (*before)();
    bool shown;
  };
  // After a restart or a continue the run starts by itself.
  for (const auto [before, shown] :
       {Case{GameStateManager::LoadGame, true}, Case{GameStateManager::Restart, false},
        Case{GameStateManager::RebornContinue, false},
        Case{GameStateManager::RebornCheckPoint, true}}) {
    // Passing through `Play` makes each case a run that was already going. The state just before
    // `Init` then decides whether the button is wanted.
    Enter({GameStateManager::Play, before, GameStateManager::Init});
    EXPECT_EQ(IsShown(panel->playButton), shown);
    EXPECT_FALSE(IsShown(panel->pauseButton));
  }
  EXPECT_EQ(panel->stageName->text, DataManager::CurrentStage()->name);

  GameStateManager::Play();
  EXPECT_TRUE(IsShown(panel->pauseButton));
  EXPECT_FALSE(IsShown(panel->resumeButton));
  GameStateManager::Pause();
  EXPECT_TRUE(IsShown(panel->resumeButton));
  EXPECT_TRUE(IsShown(panel->backButton));
  EXPECT_FALSE(IsShown(panel->pauseButton));
  // Ending the run out of a pause has to take the pause's own buttons away as well.
  GameStateManager::GameOver();
  EXPECT_FALSE(IsShown(panel->resumeButton));
  EXPECT_FALSE(IsShown(panel->backButton));
}

TEST_F(InGameTest, TheLoadingBarCountsInPercentsAndRollsBackToItsEnd) {
  UILoadGame::Init(true);
  RunFor(0.5f);
  struct Case {
    float start, end, process;
    const char* percent;
  };
  for (const auto [start, end, process, percent] :
       {Case{0.5f, 1, 0.5f, "75"}, Case{0, 1, 0.99f, "99"},
        // A full bar keeps the last percent it showed.
        Case{0, 1, 1, "99"}}) {
    // The third value is a share of the way from the first to the second: 0.5 + (1 - 0.5) * 0.5 =
    // 0.75, shown as "75".
    UILoadGame::Process(start, end, process);
    EXPECT_EQ(loading->percentLabel->text, percent);
  }
  EXPECT_EQ(loading->statusLabel->text, "Processing... please wait!");
  // A negative share moves the bar on by a hundredth from where it stands: the last case left it
  // at 1, so it comes to 1.01. The message takes the place of the standing text.
  UILoadGame::Process(0, 1, -1, "Almost");
  EXPECT_FLOAT_EQ(*UILoadGame::currentProcess, 1.01f);
  EXPECT_EQ(loading->statusLabel->text, "Almost");

  // A download reports only what lies strictly between its ends.
  auto& loader = Make<LoadGameContent>();
  // The bar starts at 0, so a report that got through would show: 0 and 1 leave it there, while
  // 0.5 brings it to 0.4, less than half of the bar.
  UILoadGame::Process(0, 1, 0);
  for (const float reported : {0.f, 1.f}) {
    data::FileExtend::OnProcessChanged(reported);
    EXPECT_EQ(*UILoadGame::currentProcess, 0);
  }
  data::FileExtend::OnProcessChanged(0.5f);
  EXPECT_FLOAT_EQ(*UILoadGame::currentProcess, 0.4f);

  // A tenth of what is left in each frame, at least a percent.
  UILoadGame::Process(0, 1, 1);
  int reported = 0;
  // The first step is taken within this call, before a frame has passed, so the list below begins
  // at 90 and not at 100: 1 - 0.1 = 0.9, then 0.81, then 0.729, shown as "73".
  loader.StartRoutine(UILoadGame::DoRollBack([&reported] { ++reported; }, true));
  std::vector<std::string> percents{loading->percentLabel->text};
  for (int frame = 0; frame < 2; ++frame) {
    Step();
    percents.push_back(loading->percentLabel->text);
  }
  EXPECT_THAT(percents, ElementsAre("90", "81", "73"));
  ASSERT_TRUE(RunUntil([&reported] { return reported > 0; }, 3));
  // Tenths alone would never reach 0. Once less than 0.1 is left, the least step of 0.01 takes
  // over, and the last one may land a little below 0, hence the check for at most 0.
  EXPECT_LE(*UILoadGame::currentProcess, 0);
  EXPECT_EQ(loading->anim->Status(), ui::UIAnimStatus::IsHide);
  RunFor(0.5f);
  EXPECT_EQ(reported, 1);
}

}  // namespace
}  // namespace nutmeg::screens

// Whole runs on the real play field, played with pointer events only.

#include <gmock/gmock.h>

#include "core/state/game_state_manager.h"
#include "data/catalogue/item_datas.h"
#include "data/statistics/game_statistics.h"
#include "driver/commands.h"
#include "driver/practice.h"
#include "driver/steering_bot.h"
#include "engine/app/device.h"
#include "engine/render/particle_system.h"
#include "gameplay/ball/ball_manager.h"
#include "gameplay/defenders/enemies_manager.h"
#include "gameplay/road/road_manager.h"
#include "gameplay/run/game_core_manager.h"
#include "host/common/temporary_folder.h"
#include "music/notes.h"
#include "music/players/music_manager.h"

namespace nutmeg::driver {
namespace {

using core::GameState;
using core::GameStateManager;
using data::GameStatistics;
using gameplay::GameCoreManager;
using gameplay::RoadData;
using scene::ControlMode;

/// As a frame rate: each frame takes anything from 1/144 to 1/24 of a second.
constexpr int uneven = 0;
constexpr const char* firstSong = "ode_to_joy";
constexpr const char* hardestSong = "william_tell";

class Runs : public testing::Test {
 protected:
  ~Runs() override { EXPECT_EQ(Log::ExceptionCount(), 0); }

  void Launch(int framesPerSecond = 60, int seed = 1, ControlMode control = ControlMode::Drag) {
    unevenFrames = framesPerSecond == uneven;
    driver.reset();
    driver.emplace(DriverOptions{.dataFolder = dataFolder.Path(),
                                 .game = {control},
                                 .framesPerSecond = unevenFrames ? 60 : framesPerSecond,
                                 .seed = static_cast<std::uint64_t>(seed),
                                 .buildScene = Practice::BuildScene});
    field = Practice::Field();
  }
  void Start(const std::string& song, float offset = 0) {
    Practice::Begin(song);
    SteeringBot::Start(*driver, offset);
    AwaitPlay();
  }
  void AwaitPlay() {
    ASSERT_TRUE(driver->WaitUntil([] { return State() == GameState::Play; }, 3));
  }

  /// Plays until `done` holds or the run is over.
  void PlayUntil(const std::function<bool()>& done) {
    while (State() == GameState::Play && !done()) {
      Notify(driver->beforeFrame);
      lastFrame = frame;
      frame = unevenFrames ? driver->chance.Range(1 / 144.f, 1 / 24.f) : driver->FrameTime();
      driver->host.Step(frame);
      Notify(afterFrame);
    }
  }
  void PlayTo(float clock) {
    PlayUntil([&] { return field->run->Elapsed() >= clock; });
  }
  void PlayToTheEnd() {
    PlayUntil([] { return false; });
  }

  /// From now on every hit must come in the first frame that reaches its note, or in the first step
  /// of a frame longer than the run's longest step.
  void ExpectHitsOnTheBeat() {
    GameCoreManager::OnNextRoadChanged.Add(*field, [this](const auto& next, float timeLeft) {
      constexpr float longestStep = 1.f / 30;
      EXPECT_LE(timeLeft, 0.005f) << "Early before target " << next->Index();
      EXPECT_LE(-timeLeft, std::min(std::max(lastFrame, frame), longestStep))
          << "Late before target " << next->Index();
    });
  }

  bool IsInView(Vec3 point) const {
    const Vec3 seen = field->camera->WorldToScreenPoint(point);
    return seen.z > 0 && Rect{Vec2(0), Screen::Size()}.Contains(seen);
  }
  bool NextThreeTargetsAreInView() const {
    const int next = field->run->NextRoadIndex();
    int inView = 0;
    for (const auto& piece : field->roads->allChildren) {
      const int ahead = *piece->RoadIndex() - next;
      inView += ahead >= 0 && ahead < 3 && IsInView(piece->node.Position());
    }
    return inView == std::min(3, field->roads->Count() - next);
  }

  static GameState State() { return GameStateManager::CurrentState(); }
  static int Accuracy() { return GameStatistics::Accurate; }
  int Targets() const { return field->roads->Count() - 2; }

  host::TemporaryFolder dataFolder;
  std::optional<Driver> driver;
  Ref<scene::PlayField> field;
  Action afterFrame;

 private:
  bool unevenFrames = false;
  float frame = 0;
  float lastFrame = 0;
};

const std::string songs[] = {firstSong,     "auld_lang_syne", "when_the_saints", "triumphal_march",
                             "blue_danube", "la_cucaracha",   "toreador",        "radetzky_march",
                             "korobeiniki", "mountain_king",  "can_can",         hardestSong};

/// A frame rate and a control mode.
class EverySong : public Runs, public testing::WithParamInterface<std::tuple<int, ControlMode>> {
 protected:
  /// Plays every song flawlessly in one launch; in the tap mode with the latest tap that is still
  /// on the beat, in the first frame at or after each note.
  void SetUp() override {
    const auto& [framesPerSecond, control] = GetParam();
    // Another seed, and so another road, at each frame rate.
    Launch(framesPerSecond, framesPerSecond + 1, control);
  }
  void PlayEachFlawlessly(const std::function<void()>& check) {
    for (const std::string& song : songs) {
      SCOPED_TRACE(song);
      Practice::Begin(song);
      SteeringBot::Start(*driver, 0, 0);
      AwaitPlay();
      PlayToTheEnd();
      EXPECT_EQ(State(), GameState::WaitComplete) << "At target " << field->run->NextRoadIndex();
      EXPECT_EQ(Accuracy(), 100);
      EXPECT_EQ(GameStatistics::Stars(), 3);
      if (check) check();
    }
  }
};

TEST_P(EverySong, CanBePlayedFlawlessly) {
  if (std::get<ControlMode>(GetParam()) == ControlMode::Tap) return PlayEachFlawlessly({});
  // In the drag mode the way ahead stays in view, and every hit comes in the first frame, or step
  // of a long frame, that reaches its note.
  int blindFrames = 0;
  std::size_t mostObjects = 0;
  afterFrame = [&] {
    // The camera takes the first second to swing round.
    blindFrames += field->run->Elapsed() > 1 && !NextThreeTargetsAreInView();
    mostObjects = std::max(
        {mostObjects, field->roads->allChildren.size(), field->defenders->allChildren.size()});
  };
  ExpectHitsOnTheBeat();
  PlayEachFlawlessly([&] {
    EXPECT_EQ(blindFrames, 0);
    EXPECT_LE(mostObjects, 16);
  });
}

std::string NameOfCase(const testing::TestParamInfo<EverySong::ParamType>& info) {
  const auto& [framesPerSecond, control] = info.param;
  return (framesPerSecond == uneven ? "uneven" : std::to_string(framesPerSecond) + "fps") +
         (control == ControlMode::Tap ? "_tap" : "_drag");
}

INSTANTIATE_TEST_SUITE_P(Runs, EverySong,
                         testing::Combine(testing::Values(10, 12, 15, 20, 30, 60, 144, uneven),
                                          testing::Values(ControlMode::Drag, ControlMode::Tap)),
                         NameOfCase);

/// Notes an eighth of a second apart: a frame at 15 a second carries the footballer through more
/// than half a window.
TEST_F(Runs, QuickNotesArePlayedFlawlesslyAtLowFrameRates) {
  for (const ControlMode control : {ControlMode::Drag, ControlMode::Tap}) {
    for (const int framesPerSecond : {15, 24, 60}) {
      SCOPED_TRACE(testing::Message() << framesPerSecond << " fps, "
                                      << (control == ControlMode::Tap ? "tap" : "drag"));
      Launch(framesPerSecond, 1, control);
      Practice::Begin(music::ChartOf(music::Evenly(160, 0.125f)), LoadAudioClip("music/menu_loop"));
      SteeringBot::Start(*driver, 0, 0);
      AwaitPlay();
      PlayToTheEnd();
      EXPECT_EQ(State(), GameState::WaitComplete) << "At target " << field->run->NextRoadIndex();
      EXPECT_EQ(Accuracy(), 100);
    }
  }
}

// The first note is at 3 s, its window an eighth of a second wide. At 10 frames a second a frame is
// longer than the early half of the window, and a frame later than the latest tap on the beat lies
// past its end.
TEST_F(Runs, ATapCountsAtItsFramesTime) {
  constexpr float note = 3;
  struct Case {
    int framesPerSecond;
    int framesEarly;
    bool hits;
  };
  for (const auto& [framesPerSecond, framesEarly, hits] :
       {Case{10, 0, true}, Case{10, 1, false}, Case{10, -1, false}, Case{60, 0, true},
        Case{60, 1, true}}) {
    SCOPED_TRACE(testing::Message() << framesPerSecond << " fps, " << framesEarly << " early");
    Launch(framesPerSecond, 1, ControlMode::Tap);
    Practice::Begin(music::ChartOf(music::Evenly(40, 0.125f, note)),
                    LoadAudioClip("music/menu_loop"));
    SteeringBot::Start(*driver);
    AwaitPlay();
    SteeringBot::Stop(*driver);
    // The frame's time is the clock as it ends.
    const float frame = driver->FrameTime();
    PlayUntil([&] { return field->run->Elapsed() + frame * (1 + framesEarly) >= note; });
    if (State() == GameState::Play) driver->TapAt({270, 240});
    EXPECT_EQ(field->run->NextRoadIndex(), hits ? 2 : 1);
    EXPECT_EQ(State() == GameState::Play, hits);
    // Too late, the loss is charged to the target whose window was left; too early, to none.
    EXPECT_EQ(*GameCoreManager::GameOverAtRoadIndex, hits || framesEarly > 0 ? -1 : 1);
  }
}

// The songs were written so that the road has all its kinds of move.
TEST_F(Runs, EverySongHasLaneChangesHighPassesAndDefenders) {
  for (const std::string& song : songs) {
    SCOPED_TRACE(song);
    Launch();
    Practice::Begin(song);
    driver->Step();
    int laneChanges = 0, highPasses = 0, defenders = 0;
    const int count = field->roads->Count();
    ASSERT_GT(count, 10);
    for (int i = 1; i + 1 < count; ++i) {
      const RoadData& road = *(*field->roads)[i];
      laneChanges += road.start.x != road.prePos.x;
      highPasses += road.multiNextByX1 >= 4;
      defenders += road.HasDefender();
    }
    EXPECT_GT(laneChanges, count / 4);
    EXPECT_GE(highPasses, 3);
    EXPECT_GT(defenders, count / 10);
  }
}

TEST_F(Runs, AnyRhythmOfAPlayersOwnSongCanBeCompleted) {
  for (int seed = 1; seed <= 4; ++seed) {
    Launch(30, seed);
    std::vector<float> times{3};
    while (times.back() < 30) {
      times.push_back(times.back() + 0.126f * std::pow(2.f, driver->chance.Range(-1, 5) * 0.9f));
    }
    Practice::Begin(music::ChartOf(times), LoadAudioClip("music/menu_loop"));
    SteeringBot::Start(*driver);
    AwaitPlay();
    PlayToTheEnd();
    EXPECT_EQ(State(), GameState::WaitComplete) << "With the seed " << seed;
  }
}

TEST_F(Runs, AimingAsideGetsNormalHitsAndLettingGoLoses) {
  Launch();
  Practice::Begin(firstSong);
  EXPECT_EQ(RunCommand(*driver, "steer 0.3"), R"({"ok":true})");
  AwaitPlay();
  PlayUntil([&] { return field->run->NextRoadIndex() > 20; });
  driver->Wait(0.15);
  EXPECT_EQ(GameStatistics::Score(), 20);

  EXPECT_EQ(RunCommand(*driver, "steer off"), R"({"ok":true})");
  PlayToTheEnd();
  EXPECT_EQ(State(), GameState::WaitGameOver);
  EXPECT_LT(field->run->NextRoadIndex(), 30);
  EXPECT_EQ(Accuracy(), 0);
}

TEST_F(Runs, OnlyAPerfectHitThrowsItsGoldenBurst) {
  // How many targets are bursting with the burst of that name.
  const auto bursting = [this](const char* name) {
    return std::ranges::count_if(field->roads->allChildren, [name](const auto& piece) {
      const Node* burst = piece ? piece->node.Find(name) : nullptr;
      return burst && !burst->template Get<ParticleSystem>()->IsStopped();
    });
  };
  for (const float aside : {0.f, 0.3f}) {
    SCOPED_TRACE(aside);
    Launch();
    Start(firstSong, aside);
    long perfect = 0, any = 0;
    PlayUntil([&] {
      perfect = std::max(perfect, bursting("Perfect burst"));
      any = std::max(any, bursting("Burst"));
      return field->run->NextRoadIndex() > 10;
    });
    EXPECT_GT(any, 0);
    EXPECT_EQ(perfect > 0, aside == 0);
  }
}

TEST_F(Runs, RunningIntoADefenderLoses) {
  Launch();
  Start(firstSong);
  const gameplay::EnemyController* defender = nullptr;
  PlayUntil([&] {
    defender = field->defenders->GetEnemyByRoadIndex(field->run->NextRoadIndex() - 1);
    return defender;
  });
  ASSERT_TRUE(defender);
  SteeringBot::Start(*driver, defender->Position().x - field->run->NextRoad().start.x);
  PlayToTheEnd();
  EXPECT_EQ(State(), GameState::WaitGameOver);
  EXPECT_EQ(defender->State(), core::ObjectState::HitEnemy);
}

TEST_F(Runs, InTheTapModeAFlawlessRunIsCompleteAndAnEarlyTapLoses) {
  Launch(30, 1, ControlMode::Tap);
  Start(hardestSong);
  PlayToTheEnd();
  EXPECT_EQ(State(), GameState::WaitComplete) << "At target " << field->run->NextRoadIndex();
  EXPECT_EQ(GameStatistics::Perfect(), Targets());
  EXPECT_EQ(Accuracy(), 100);

  Start(firstSong);
  SteeringBot::Stop(*driver);
  PlayUntil([&] { return field->player->State() == core::ObjectState::PreAction; });
  driver->TapAt({270, 240});
  EXPECT_EQ(State(), GameState::WaitGameOver);
  EXPECT_EQ(field->run->NextRoadIndex(), 1);
}

TEST_F(Runs, TheMusicKeepsTimeThroughPausesAContinueTheBackgroundAndAStall) {
  Launch();
  Start(firstSong);
  float worstDrift = 0;
  afterFrame = [&] {
    if (State() != GameState::Play) return;
    const float heard = music::MusicManager::AudioSourceReal()->HeardPosition();
    worstDrift = std::max(worstDrift, std::abs(heard - field->run->Elapsed()));
  };
  for (int pause = 1; pause <= 10; ++pause) {
    PlayTo(1.7f * pause);
    GameStateManager::Pause();
    driver->Wait(0.1 * pause);
    driver->TapAt({270, 240});
  }

  PlayTo(25);
  SteeringBot::Stop(*driver);
  PlayToTheEnd();
  ASSERT_EQ(State(), GameState::WaitGameOver);
  Practice::Continue();
  SteeringBot::Start(*driver);
  AwaitPlay();
  EXPECT_GT(field->run->Elapsed(), 20);

  PlayTo(35);
  driver->SetBackground(true);
  driver->Wait(3);
  driver->SetBackground(false);
  PlayTo(40);
  driver->host.Step(0.5f);
  PlayToTheEnd();
  EXPECT_EQ(State(), GameState::WaitComplete);
  EXPECT_LE(worstDrift, 0.02f);
  RecordProperty("worstDriftMs", std::to_string(worstDrift * 1000));
}

TEST_F(Runs, TheChosenCharacterBallAndThemeShowOnThePitch) {
  Launch();
  const auto choose = []<class Item>(Item item, const std::string& name) {
    item.gameObject = Template(name, [](Node&) {});
    data::ItemDatas<Item>::OnChanged(std::make_shared<Item>(item), {});
  };
  for (const std::string choice : {"Old ", "New "}) {
    choose(data::CharacterData(), choice + "character");
    choose(data::BallData(), choice + "ball");
    choose(data::ThemeData(), choice + "theme");
    driver->Step();
  }
  EXPECT_TRUE(field->player->playerCtrl->skin->node.Find("New character"));
  EXPECT_EQ(field->ball->ModelTransform()->name, "New ball");
  EXPECT_TRUE(field->node.Find("New theme"));
  for (const char* old : {"Old character", "Old ball", "Old theme"}) {
    EXPECT_FALSE(field->node.Find(old)) << old;
  }
}

}  // namespace
}  // namespace nutmeg::driver

// The music and the run clock through a loss, its slow motion and a continue, played as a player.

#include <algorithm>

#include "data/statistics/game_statistics.h"
#include "driver/steering_bot.h"
#include "engine/app/time.h"
#include "music/players/music_manager.h"
#include "play/play_test.h"

namespace nutmeg::test {
namespace {

using driver::SteeringBot;

/// Of the song, after which a loss is offered a continue.
constexpr float pastAQuarter = 0.3f;
/// World units beside a target: far enough to miss it.
constexpr float wideOfTheMark = 3;
/// Seconds that the music may move against the run clock.
constexpr double beatTolerance = 0.002;

/// The largest distance of the offsets from `reference`.
double WorstAgainst(const std::vector<double>& offsets, double reference) {
  double worst = 0;
  for (const double offset : offsets) worst = std::max(worst, std::abs(offset - reference));
  return worst;
}

class MusicTime : public PlayTest {
 protected:
  /// What is heard, less the run clock, in seconds.
  static double MusicAhead() {
    const driver::Status status = Status();
    return static_cast<double>(status.audio) - status.clock;
  }

  /// Plays on while `done` does not hold, noting the music's offset in every frame of play.
  void PlayNoting(std::vector<double>& offsets, const std::function<bool()>& done) {
    Until(
        [&] {
          if (State() == GameState::Play) offsets.push_back(MusicAhead());
          return done();
        },
        "the run to go on", 300);
  }
};

TEST_F(MusicTime, FromTheFirstTouchTheMusicIsHeardWhereTheClockIsAtEveryFrameRate) {
  // The headless device has no delay of its own, so the latency setting is a player's choice here.
  for (const int framesPerSecond : {30, 60, 144, 165}) {
    for (const float latency : {0.f, 0.04f}) {
      SCOPED_TRACE(testing::Message() << framesPerSecond << " fps, latency " << latency);
      options.framesPerSecond = framesPerSecond;
      Launch();
      music::MusicManager::latency = latency;
      SteeringBot::Start(*game);
      Until(GameState::Play, 30);
      std::vector<double> offsets;
      PlayNoting(offsets, [&] { return offsets.size() > 3U * framesPerSecond; });
      // The music is played ahead by the latency, to be heard on time after the device's delay.
      EXPECT_LE(WorstAgainst(offsets, latency), 0.0005);
    }
  }
}

class AContinue : public MusicTime, public testing::WithParamInterface<double> {};

TEST_P(AContinue, TakenSoonAfterTheLossKeepsTheMusicWithTheRoadToTheEnd) {
  Launch();  // The first launch goes straight into a song.
  SteeringBot::Start(*game);
  Until(GameState::Play, 30);
  std::vector<double> unlost;
  PlayNoting(unlost, [] { return data::GameStatistics::Process() >= pastAQuarter; });

  SteeringBot::Start(*game, wideOfTheMark);
  Until(GameState::WaitGameOver, 20);
  SteeringBot::Stop(*game);
  Until(GameState::GameOver);
  Wait(GetParam());
  game->Tap("ContinueByVideo");
  // The video is a card of three seconds, after which the run goes on by itself.
  Until(GameState::Play, 20);
  SteeringBot::Start(*game);
  std::vector<double> continued;
  PlayNoting(continued, [] { return State() != GameState::Play; });
  SteeringBot::Stop(*game);

  EXPECT_EQ(State(), GameState::WaitComplete);
  ASSERT_FALSE(unlost.empty());
  const double reference = unlost.front();
  EXPECT_LE(WorstAgainst(unlost, reference), beatTolerance);
  EXPECT_LE(WorstAgainst(continued, reference), beatTolerance);
  EXPECT_GT(continued.size(), 1000U) << "The continue plays most of the song";
  EXPECT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(SecondsAfterGameOver, AContinue, testing::Values(0.1, 0.3, 0.6, 1, 2),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param * 1000)) + "ms";
                         });

TEST_F(MusicTime, TheResultOfAnEarlyLossTakesATapAsSoonAsItsButtonsShow) {
  for (const auto& [button, leadsTo] :
       {std::pair("Restart", GameState::Ready), std::pair("Home", GameState::Idle)}) {
    SCOPED_TRACE(button);
    Launch();
    SteeringBot::Start(*game, wideOfTheMark);
    Until(GameState::GameOver, 30);
    SteeringBot::Stop(*game);
    UntilShown("Restart");  // Home comes with it.
    game->Tap(button);      // Throws while anything covers it.
    Until(leadsTo, 20);
    EXPECT_EQ(Time::Scale(), 1) << "The slow motion of the loss is over";
  }
}

}  // namespace
}  // namespace nutmeg::test

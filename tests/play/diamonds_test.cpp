// Diamonds that are credited from a place on screen fly from there to the menu's counter, which
// counts up while they are in the air.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "engine/app/app.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "gameplay/effects/particle_lock_at.h"
#include "play/play_test.h"
#include "screens/coins/coin_manager.h"

namespace nutmeg::test {
namespace {

using screens::CoinManager;

constexpr int diamonds = 120;
/// A particle that the counter took is this near to it, in UI units.
constexpr float caught = 1;

/// What a burst of diamonds did, frame by frame, until the last one was gone.
struct Flight {
  int emitted = 0;
  int arrivedAtTheCounter = 0;
  int diedElsewhere = 0;
  /// The frames in which the counter showed a value between the old and the new balance.
  int countingFrames = 0;
  bool counterWentDown = false;
  /// Seconds from the first frame of the flight until the counter showed the new balance.
  double countedAfter = -1;
};

class Diamonds : public PlayTest {
 protected:
  static gameplay::ParticleLockAt& Emitter() {
    Node* node = Scene::Root().Find("Flying diamonds");
    if (!node) throw std::runtime_error("no flying diamonds in the scene");
    return *node->Get<gameplay::ParticleLockAt>();
  }

  static int Counter() {
    const Text* label = CoinManager::Number()->node.Get<Text>();
    int value = -1;
    std::from_chars(label->text.data(), label->text.data() + label->text.size(), value);
    return value;
  }

  /// Steps frame by frame from a credit of `from` to `to` until every particle has ended.
  Flight Watch(int from, int to) {
    Flight flight;
    ParticleSystem& particles = *Emitter().particle;
    const Vec2 counter(CoinManager::instance->defaultTarget->Position());
    double seconds = 0;
    int last = from;
    Until(
        [&] {
          flight.emitted = std::max(flight.emitted, Emitter().NumParticlesAlive());
          if (flight.emitted > 0) seconds += 1.0 / 60;
          // The attractor ends a particle by setting its lifetime to 0 in the frame it arrives.
          for (const Particle& one : particles.Particles()) {
            if (one.remainingLifetime > 0) continue;
            const bool atCounter = glm::distance(Vec2(one.position), counter) < caught;
            ++(atCounter ? flight.arrivedAtTheCounter : flight.diedElsewhere);
          }
          const int shown = Counter();
          if (shown > from && shown < to) ++flight.countingFrames;
          if (shown < last) flight.counterWentDown = true;
          if (shown == to && flight.countedAfter < 0) flight.countedAfter = seconds;
          last = shown;
          return flight.emitted > 0 && particles.IsStopped();
        },
        "the diamonds to land", 10);
    return flight;
  }

  void ExpectAFlightOf(int credit, int before) {
    // They are drawn after the UI, and so over the counter and the panel that they leave.
    const auto canvases = Canvas::All();
    const auto drawnAt = [&](const Node& inside) {
      const Node* node = &inside;
      while (!node->Get<Canvas>()) node = node->Parent();
      return std::ranges::find(canvases, node->Get<Canvas>()) - canvases.begin();
    };
    EXPECT_GT(drawnAt(Emitter().node), drawnAt(CoinManager::Number()->node));
    const Flight flight = Watch(before, before + credit);
    // One particle more than the diamonds credited, and each lands on the counter.
    EXPECT_EQ(flight.emitted, credit + 1);
    EXPECT_EQ(flight.arrivedAtTheCounter, credit + 1);
    EXPECT_EQ(flight.diedElsewhere, 0);
    // The counter counts up over half the particles' lifetime, while they are still in the air.
    EXPECT_FALSE(flight.counterWentDown);
    EXPECT_GT(flight.countingFrames, 10);
    EXPECT_NEAR(flight.countedAfter, Emitter().StartLifetime() / 2, 0.1);
    EXPECT_EQ(Counter(), before + credit);
    EXPECT_EQ(Status().coins, before + credit);
    EXPECT_EQ(Emitter().NumParticlesAlive(), 0);
  }
};

TEST_F(Diamonds, AGiftsDiamondsFlyFromThePopupToTheCounter) {
  ArrangeFile(
      "push.json",
      nlohmann::json{{"title", "A gift"}, {"body", "From the team"}, {"data", {{"coin", "40"}}}}
          .dump());
  ArrangeSave([](data::GameData& game) { game.user->SetTotalCoin(diamonds); });
  Launch();
  UntilShown("A gift", 20);
  Until(GameState::Idle);
  Settle();
  Tap("OpenGift");
  ExpectAFlightOf(40, diamonds);
}

TEST_F(Diamonds, AVideosDiamondsFlyFromTheShopToTheCounter) {
  ArrangeSave([](data::GameData& game) { game.user->SetTotalCoin(diamonds); });
  LaunchToMenu();
  Tap("Balls");
  Settle();
  Tap("Free diamonds");
  // The placeholder video plays for a few seconds first.
  Until([] { return Status().coins > diamonds; }, "the video's reward", 10);
  ExpectAFlightOf(Status().coins - diamonds, diamonds);
}

TEST_F(Diamonds, TheWaitForAVideoEndsWithTheVideo) {
  LaunchToMenu();
  Tap("Balls");
  Settle();
  Tap("Free diamonds");
  Until([] { return App::Current().IsCovered(); }, "the video");
  Until([] { return !App::Current().IsCovered(); }, "the end of the video");
  Wait(0.5);
  EXPECT_FALSE(Shows("Time to show ads... please wait!"));
  EXPECT_TRUE(CanTap("Back")) << "Nothing stands in the way of a tap";
}

}  // namespace
}  // namespace nutmeg::test

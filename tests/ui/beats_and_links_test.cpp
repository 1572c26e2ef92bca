// The decorations that follow the beat, and the ways out of the game: links and the feedback mail.

#include <gmock/gmock.h>

#include "core/settings/quality_manager.h"
#include "core/state/game_state_manager.h"
#include "engine/io/files.h"
#include "engine/ui/text.h"
#include "music/players/spectrum_extend.h"
#include "support/engine_test.h"
#include "ui/beat/ui_on_beat.h"
#include "ui/panels/ui_animation.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::ui {
namespace {

using core::GameStateManager;
using core::Quality;

// One beat decoration with three dots, set to move only in the `Play` state and at a quality above
// `Normal`.
class BeatTest : public test::EngineTest {
 protected:
  BeatTest() {
    Make<GameStateManager>();
    swell = Make<UIOnBeatScale>([](UIOnBeatScale& made) {
      made.onlyBeatOn = core::GameState::Play;
      // The limit itself is not enough: the test below expects no swelling at `Normal`.
      made.onlyDoThan = Quality::Normal;
      for (int i = 0; i < 3; ++i) made.transformsOnBeat.emplace_back(made.node.AddChild("Dot"));
    });
    core::QualityManager::quality = Quality::High;
  }

  /// Which of the three are swollen after a beat.
  std::vector<bool> AfterABeat() {
    // Raises a beat directly, without music. After 0.1 seconds the dot is caught while it is
    // swollen. The full second afterwards lets it shrink back, so that the next call sees only the
    // dot of its own beat.
    music::SpectrumExtend::OnRhythmHandle(1);
    RunFor(0.1f);
    std::vector<bool> swollen;
    // The small margin keeps a rounding error in a resting scale of 1 from counting as swollen.
    for (const auto& dot : swell->transformsOnBeat) swollen.push_back(dot->LocalScale().x > 1.001f);
    RunFor(1);
    return swollen;
  }

  Ref<UIOnBeatScale> swell;
};

TEST_F(BeatTest, OnlyItsStateAndAHighEnoughQualityLetTheDotsSwellInTurn) {
  const std::vector<bool> none{false, false, false};
  EXPECT_EQ(AfterABeat(), none);  // In the menus.

  // The beat in the menus did not use up a turn, so the first one in play swells the first dot.
  // The fourth comes round to it again.
  GameStateManager::Play();
  EXPECT_EQ(AfterABeat(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(AfterABeat(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(AfterABeat(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(AfterABeat(), (std::vector<bool>{true, false, false}));

  core::QualityManager::quality = Quality::Normal;
  EXPECT_EQ(AfterABeat(), none);
  // Quality goes back up first, so that only the inactive node can be what stops the next beat.
  core::QualityManager::quality = Quality::High;
  swell->node.SetActive(false);
  EXPECT_EQ(AfterABeat(), none);
}

class LinkTest : public test::EngineTest {
 protected:
  LinkTest() { root = Make<UIManager>(); }
  Ref<UIManager> root;
};

TEST_F(LinkTest, AnEmptyAddressOpensNothingAndTheMailCarriesItsCopyOnlyWhenThereIsOne) {
  UIManager::OpenUrl("");
  // No address has been set yet, so there is nobody to write to and no mail opens.
  UIManager::Feedback("unused");
  EXPECT_TRUE(host.openedUrls.empty());

  // The first mail is sent before the copy address is set and must go straight to the subject. The
  // second puts `cc` ahead of it.
  root->email = "help@example.com";
  UIManager::Feedback();
  root->emailCC = "boss@example.com";
  UIManager::Feedback();
  ASSERT_EQ(host.openedUrls.size(), 2u);
  EXPECT_THAT(host.openedUrls[0],
              testing::StartsWith("mailto:help@example.com?subject=Feedback%20from%20"));
  EXPECT_THAT(host.openedUrls[1],
              testing::StartsWith("mailto:help@example.com?cc=boss@example.com&subject="));
  // A raw space would break the address, so the subject has to be escaped, as the `%20` above
  // shows.
  EXPECT_THAT(host.openedUrls[1], testing::Not(testing::HasSubstr(" ")));
}

TEST_F(LinkTest, AScreenshotIsKeptUnderTheProductsNameOnlyWhenItIsToBeSaved) {
  if (!host.UseGraphics()) GTEST_SKIP() << "There is no OpenGL ES 3.0 driver.";
  host.drawsFrames = true;
  std::vector<bool> reports;
  // Neither saving before there is a shot nor taking one that isn't to be saved calls back, yet
  // the second still leaves a sprite to show in the game.
  UIManager::SaveScreenShot([&](bool saved) { reports.push_back(saved); });
  UIManager::TakeScreenShot(0, false, [&](bool saved) { reports.push_back(saved); });
  RunFor(0.5f);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(UIManager::SpriteScreenshotInGame());

  EXPECT_EQ(UIManager::ScreenshotFileName(), "nutmeg.png");
  // The delay of 0.2 seconds fits well within the half second that follows, which leaves time for
  // the file to be written.
  UIManager::TakeScreenShot(0.2f, true, [&](bool saved) { reports.push_back(saved); });
  RunFor(0.5f);
  EXPECT_THAT(reports, testing::ElementsAre(true));
  EXPECT_TRUE(Files::Exists(UIManager::ScreenshotPath()));

  UIManager::DelScreenShot();
  EXPECT_TRUE(UIManager::SpriteScreenshotInGame());  // Until the dispatcher's next pass.
  // Both the sprite and the file are gone only after this frame.
  Step();
  EXPECT_FALSE(UIManager::SpriteScreenshotInGame());
  EXPECT_FALSE(Files::Exists(UIManager::ScreenshotPath()));
}

class CountTest : public test::EngineTest {};

TEST_F(CountTest, ACountTakesItsTimeFromTheEndValueWithinItsBounds) {
  auto& number = Make<Text>();
  // The time is a hundredth of a second per point of the end value, held between 0.25 and 1.5
  // seconds. So 40 takes 0.4, 10 is raised from 0.1 to 0.25, and 500 is cut from 5 to 1.5. The
  // last case counts only 10 points but takes 1.1 seconds, because the end value of 110 decides.
  const std::tuple<int, int, float> cases[] = {
      {0, 40, 0.4f}, {0, 10, 0.25f}, {0, 500, 1.5f}, {100, 110, 1.1f}};
  for (const auto& [from, to, seconds] : cases) {
    SCOPED_TRACE(to);
    int done = 0;
    UIAnimation::DoNumber(number, from, to, "{0} pts", [&] { ++done; });
    // Before the first frame the text is the bare start number, without the format.
    EXPECT_EQ(number.text, std::to_string(from));
    // Stops three frames short of the end, then runs six more. The callback must come in between,
    // and only once.
    RunFor(seconds - 0.05f);
    EXPECT_EQ(done, 0);
    EXPECT_NE(number.text, std::to_string(to) + " pts");
    RunFor(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(number.text, std::to_string(to) + " pts");
  }
}

}  // namespace
}  // namespace nutmeg::ui

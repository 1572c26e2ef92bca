/*
 * Drives the settings panel through taps and drags, then reads each result where the game uses it,
 * such as the music player, the drag controller in the scene, the quality manager and the host's
 * counters. The long test is one sequence: what is changed before Relaunch is expected again after
 * it, so altering a step means altering its later check too. The other test compares the panel's
 * edges with the screen's.
 */
#include <gmock/gmock.h>

#include "core/settings/quality_manager.h"
#include "data/localization/localized_manager.h"
#include "driver/screen_reader.h"
#include "engine/app/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "gameplay/player/dragment_controller.h"
#include "music/players/music_manager.h"
#include "music/players/sound_manager.h"
#include "play/play_test.h"

namespace nutmeg::test {
namespace {

using core::Quality;
using core::QualityManager;
using testing::StartsWith;

class Settings : public PlayTest {
 protected:
  void OpenSettings() {
    Tap("Settings");
    Settle();
  }

  /// Presses a slider at its middle and drags it by `by` points.
  void Slide(const std::string& slider, float by) {
    UntilTappable(slider);
    const Vec2 from = driver::PointOfControl(slider);
    game->Down(from);
    game->MoveOver(from + Vec2(by, 0), 10);
    game->Up();
  }

  static bool IsOn(const std::string& control) {
    return Scene::Root().Find("Settings panel")->Find(control)->Get<Toggle>()->IsOn();
  }
  // Reads the controller in the scene, not the slider, so a match shows that the setting reached
  // the code that uses it.
  static float DragSpeed() {
    return Scene::Root().Find("Drag follower")->Get<gameplay::DragmentController>()->dragSpeed;
  }
};

TEST_F(Settings, EverySettingTakesEffectAtOnceAndIsKept) {
  LaunchToMenu();
  OpenSettings();
  EXPECT_TRUE(music::MusicManager::IsOn());

  Tap("Music");
  EXPECT_FALSE(music::MusicManager::IsOn());
  // IsOn changes with the tap, but the volume needs time to fall to zero.
  Wait(1);
  EXPECT_EQ(music::MusicManager::AudioSourceReal()->volume, 0) << "faded out";
  Tap("Sound");
  EXPECT_FALSE(music::SoundManager::instance->soundToggle->IsOn());

  // Switching vibration on lets it be felt.
  const int felt = game->host.vibrations;
  Tap("Vibration");
  EXPECT_EQ(game->host.vibrations, felt);
  Tap("Vibration");
  EXPECT_EQ(game->host.vibrations, felt + 1);
  // The three taps go off, on, off. Ending on off is what the check after the relaunch relies on.
  Tap("Vibration");

  const float latency = music::MusicManager::latency;
  Slide("Latency", 60);
  const float newLatency = music::MusicManager::latency;
  EXPECT_NE(newLatency, latency);
  EXPECT_GT(newLatency, 0.1f);

  Slide("DragSpeed", 400);
  EXPECT_FLOAT_EQ(DragSpeed(), 3);

  Slide("Graphics", -400);
  EXPECT_EQ(QualityManager::Quality(), Quality::Low);
  UntilShown("Low");

  Tap("Next language");
  EXPECT_EQ(*data::LocalizedManager::stringCode, "de-DE");
  UntilShown("Einstellungen");

  Tap("Feedback row");
  // Fatal, because back() on an empty container is undefined.
  ASSERT_FALSE(game->host.openedUrls.empty());
  EXPECT_THAT(game->host.openedUrls.back(), StartsWith("mailto:feedback@nutmeg.example?"));

  Tap("Close");
  Relaunch();
  EXPECT_FALSE(music::MusicManager::IsOn());
  Wait(2);
  const AudioSource& source = *music::MusicManager::AudioSourceReal();
  // A stopped source passes, and so does one that plays at volume 0.
  EXPECT_FALSE(source.IsPlaying() && source.volume > 0) << "the menu's music is not heard";
  EXPECT_EQ(*music::MusicManager::latency, newLatency);
  EXPECT_FLOAT_EQ(DragSpeed(), 3);
  EXPECT_EQ(QualityManager::Quality(), Quality::Low);
  EXPECT_EQ(*data::LocalizedManager::stringCode, "de-DE");
  // IsOn dereferences what Find returns, so the panel has to be in the scene before it is asked.
  OpenSettings();
  UntilShown("Einstellungen");
  EXPECT_FALSE(IsOn("Music"));
  EXPECT_FALSE(IsOn("Sound"));
  EXPECT_FALSE(IsOn("Vibration"));
  EXPECT_TRUE(Shows("Niedrig")) << "the level's name, in German";
}

TEST_F(Settings, ThePanelAndItsTitleAreWhollyOnScreen) {
  LaunchToMenu();
  OpenSettings();
  Wait(1);  // The card has popped up to its size.
  const Node& panel = *Scene::Root().Find("Settings panel");
  const Canvas& canvas = *panel.GetInParents<Canvas>();
  // In screen pixels, which run up from the bottom.
  const auto heightOf = [&canvas](const Node& box, float side) {
    // Side 0 is the bottom edge and 1 the top: with position.y -50 and size.y 100 they give -50
    // and 50, before the canvas turns them into pixels.
    const Rect rect = box.LocalRect();
    return canvas
        .WorldToScreen(box.TransformPoint(Vec3(0, rect.position.y + side * rect.size.y, 0)))
        .y;
  };
  const auto screenHeight = static_cast<float>(Screen::Size().y);
  EXPECT_LE(heightOf(*panel.Find("Banner"), 1), screenHeight) << "the title";
  EXPECT_LE(heightOf(*panel.Find("Close"), 1), screenHeight);
  EXPECT_GE(heightOf(*panel.Find("Card"), 0), 0);
}

}  // namespace
}  // namespace nutmeg::test

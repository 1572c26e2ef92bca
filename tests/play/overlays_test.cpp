// The message box and the toast bar as the scene builds them, used with taps and the back key.

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "host/common/temporary_folder.h"
#include "music/players/sound_manager.h"
#include "scene/overlays/message_box.h"
#include "scene/overlays/toast_bar.h"
#include "scene/overlays/ui_root.h"
#include "ui/panels/popup_mes.h"

namespace nutmeg::driver {
namespace {

using ui::PopupMes;
using ui::UIAnimStatus;
using ui::UIToast;

// The scene for these tests: a sound source, the sound manager and a UI root that carries the two
// overlays, with the game's options left aside.
void BuildOverlays(const scene::GameOptions& /*options*/) {
  Template("Overlays", [](Node& root) {
    root.Add<AudioSource>();
    root.Add<music::SoundManager>();
    Node& top = scene::BuildUiRoot(root, {}).node;
    scene::BuildMessageBox(top);
    scene::BuildToastBar(top);
  }).Instantiate(Scene::Root());
}

class Overlays : public testing::Test {
 protected:
  // The body runs before the members go, so the game is still alive at this check and what its
  // closing might log is not counted.
  ~Overlays() override { EXPECT_EQ(Log::ExceptionCount(), 0); }

  // Matches part of a text, so a check that something is not shown fails for any longer text that
  // contains it.
  bool Shows(const std::string& text) const {
    for (const std::string& shown : TextsOnScreen()) {
      if (shown.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Declared before the driver, which takes its path when constructed and is destroyed before the
  // folder.
  host::TemporaryFolder folder;
  Driver game{{.dataFolder = folder.Path(), .buildScene = BuildOverlays}};
  // Each action adds its word, so comparing the whole list checks which actions ran, how often and
  // in what order.
  std::vector<std::string> diary;
};

TEST_F(Overlays, TheBoxRunsTheChosenActionOnceItHasGoneAndCanBeShownAgainByIt) {
  const auto again = [this] {
    diary.emplace_back("yes");
    PopupMes::Show("Sure?", "Really sure?", "Yes!", [this] { diary.emplace_back("yes!"); });
  };
  PopupMes::Show("Quit", "Leave the match?", "Yes", again, "No",
                 [this] { diary.emplace_back("no"); });
  game.Step();
  // One frame after the first request the box is still coming. This request is dropped, as the
  // first text still stands a second later.
  PopupMes::Show("Other", "Ignored while it comes?", "Ok");
  game.Wait(1);
  EXPECT_TRUE(Shows("Leave the match?"));
  const Vec2 yes = PointOfControl("Yes");
  game.TapAt(yes);
  game.TapAt(yes);  // The second tap finds the box on its way out.
  game.Wait(1);
  // Two taps give one entry: the second neither runs the action again nor presses the button of
  // the box that follows.
  EXPECT_EQ(diary, std::vector<std::string>{"yes"});
  EXPECT_EQ(PopupMes::Status(), UIAnimStatus::IsShow);
  EXPECT_TRUE(Shows("Really sure?"));
  EXPECT_FALSE(Shows("No"));

  // The back key closes the box without running the action of its button.
  game.Back();
  game.Wait(1);
  EXPECT_EQ(PopupMes::Status(), UIAnimStatus::IsHide);
  EXPECT_EQ(diary, std::vector<std::string>{"yes"});
}

TEST_F(Overlays, ThePressThatCameLastChoosesAndTheBackKeyClosesOnlyABoxThatAllowsIt) {
  const auto note = [this](const char* line) { return [this, line] { diary.emplace_back(line); }; };
  // The last argument, false, is what keeps the back key from closing this box.
  PopupMes::Show("Song", "Delete the song?", "Keep", note("keep"), "Delete", note("delete"), false);
  game.Wait(1);
  game.Back();
  game.Wait(1);
  EXPECT_EQ(PopupMes::Status(), UIAnimStatus::IsShow);

  // Shown already: the new texts and actions take the place of the old, without a new entry.
  PopupMes::Show("Song", "Delete it for good?", "Keep", note("keep"), "Delete", note("delete"));
  game.Step();
  EXPECT_EQ(PopupMes::Status(), UIAnimStatus::IsShow);
  EXPECT_TRUE(Shows("Delete it for good?"));
  // Both taps land before the box has gone, and just the later one's action runs.
  game.TapAt(PointOfControl("Keep"));
  game.TapAt(PointOfControl("Delete"));
  game.Wait(1);
  EXPECT_EQ(diary, std::vector<std::string>{"delete"});
  EXPECT_EQ(PopupMes::Status(), UIAnimStatus::IsHide);

  PopupMes::Show("Song", "Delete the song?", "Keep", note("keep"), "Delete", note("delete"));
  game.Wait(1);
  game.Back();
  game.Wait(1);
  EXPECT_EQ(PopupMes::Status(), UIAnimStatus::IsHide);
  EXPECT_EQ(diary, std::vector<std::string>{"delete"});
}

TEST_F(Overlays, EachKindOfToastShowsAndOneAskedForOnItsWayOutIsShownToo) {
  // The unary plus turns each lambda into a plain function pointer. Without it the four would have
  // four types, and the braced list could not be deduced.
  for (const auto& show :
       {+[] { UIToast::ShowNotice("Saved!"); }, +[] { UIToast::ShowError("No connection"); },
        +[] { UIToast::ShowUnlock("New ball!"); },
        +[] { UIToast::ShowLoading("Loading...", 1); }}) {
    show();
    game.Wait(0.5);
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsShow);
    UIToast::Hide();
    game.Wait(1);
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsHide);
  }

  UIToast::ShowNotice("First");
  game.Wait(0.5);
  UIToast::Hide();
  // One frame puts the first toast on its way out, so the second is asked for in the middle of
  // that.
  game.Step();
  UIToast::ShowNotice("Second");
  game.Wait(0.5);
  EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsShow);
  EXPECT_TRUE(Shows("Second"));
  // Nobody hides this one: it has to leave by itself within the time.
  game.Wait(4);
  EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsHide);
}

TEST_F(Overlays, AToastsCardStaysWhileItsTextGivesWayAndAnEmptyToastShowsNothing) {
  // A point of the card, clear of the icon, the text and the close button, 24 pixels from the top.
  // A capture's rows run up from the bottom.
  const auto seen = [] {
    const TexturePtr picture = Graphics::CaptureScreen();
    // With a picture 960 high this reads row 935, which is 24 below the top row, 959.
    return picture->At({270, picture->Size().y - 1 - 24});
  };
  const Color nothing = seen();
  UIToast::ShowNotice("One");
  game.Wait(1);
  const Color card = seen();
  // Proves that the point lies on the card. Otherwise the comparisons during the cross-fade would
  // hold with no card there at all.
  ASSERT_NE(card, nothing);

  UIToast::ShowNotice("Two");
  for (int frame = 0; frame < 18; ++frame) {  // The whole cross-fade, and then some.
    game.Step();
    const Color now = seen();
    // A card that faded along with its text would let the background through and drift from this
    // colour.
    EXPECT_NEAR(now.r, card.r, 0.02f) << "frame " << frame;
    EXPECT_NEAR(now.b, card.b, 0.02f) << "frame " << frame;
  }
  UIToast::Hide();
  game.Wait(1);

  UIToast::ShowLoading("", 3);
  game.Wait(1);
  EXPECT_EQ(seen(), nothing);
}

}  // namespace
}  // namespace nutmeg::driver

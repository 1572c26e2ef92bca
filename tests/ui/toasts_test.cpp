// The toast bar, on a UI root and a real canvas.

#include <gmock/gmock.h>

#include "engine/app/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "ui/root/ui_manager.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::ui {
namespace {

using Status = UIAnimStatus;

class ToastTest : public test::EngineTest {
 protected:
  ToastTest() {
    Build([this](Node& root) {
      root.Add<Canvas>();
      root.Add<UIManager>();
      Node& bar = root.AddChild("Toast");
      auto& made = bar.Add<UIToast>();
      made.mainTransform = bar;
      made.deActive = bar.AddChild("Blocker");
      made.contentStartPos = bar.AddChild("OutOfSight");
      made.contentStartPos->SetAnchoredPosition({0, 200});
      made.contentTransform = bar.AddChild("Content");
      made.contents = made.contentTransform->Add<CanvasGroup>();
      made.message = made.contentTransform->AddChild("Message").Add<Text>();
      toast = made;
    });
    Step();
  }

  bool IsUp() const { return toast->contentTransform->IsActiveInScene(); }
  bool Blocks() const { return toast->deActive->IsActiveInScene(); }
  const std::string& Shown() const { return toast->message->text; }

  Ref<UIToast> toast;
};

TEST_F(ToastTest, ALongTextBreaksAfterEachOfItsStrongestMarkOnly) {
  struct Case {
    std::string text, shown;
  };
  // An empty shown stands for text that comes out unchanged. In the second case only the full stop
  // breaks the line, not the exclamation mark after it; in the third the dots of an ellipsis do
  // not count, so the exclamation mark does it.
  for (const Case& test : {
           // 35 letters: short enough.
           Case{"Oops... Don't do that! Touching...!", "Oops... Don't do that! Touching...!"},
           // 40 letters: ". " comes before "! ".
           Case{"Play on. You did well! Now try it again.",
                "Play on.\nYou did well! Now try it again."},
           Case{"Wait... Almost there...! Hold on... Go now",
                "Wait... Almost there...!\nHold on... Go now"},
           Case{"A long sentence without a single mark in it at all", ""},
       }) {
    UIToast::ShowNotice(test.text);
    // Each notice after the first has to wait for the one before to fade before its text is set.
    RunFor(0.5f);
    EXPECT_EQ(Shown(), test.shown.empty() ? test.text : test.shown) << test.text;
  }
}

TEST_F(ToastTest, TheSameTextOnlyRestartsItsTimeAndAnotherFadesInInItsPlace) {
  UIToast::ShowNotice("Saved");
  RunFor(2);
  ASSERT_EQ(UIToast::Status(), Status::IsShow);
  // The spaces are trimmed before the comparison. The first notice would run out at 3 seconds;
  // started again at 2, it lasts until 5, so it is still up at 4.5.
  UIToast::ShowNotice("  Saved ");
  EXPECT_EQ(Logged("Sample mes... return"), 1);
  RunFor(2.5f);
  // Four and a half seconds after the first, of a notice's three.
  EXPECT_TRUE(IsUp());

  UIToast::ShowError("Lost");
  // The new text is set only once the old one has faded out.
  EXPECT_EQ(Shown(), "Saved");
  RunFor(0.5f);
  EXPECT_EQ(Shown(), "Lost");
  EXPECT_EQ(UIToast::Status(), Status::IsShow);
  // With the half second above this makes 4.9 seconds, and 5.4 after the next run: an error stays
  // for about 5.
  RunFor(4.4f);
  EXPECT_TRUE(IsUp());
  RunFor(0.5f);
  EXPECT_FALSE(IsUp());
  EXPECT_EQ(UIToast::Status(), Status::IsHide);
}

TEST_F(ToastTest, ALoadingToastBlocksUntilAnotherTakesItsPlaceAndCloseLeavesItUp) {
  UIToast::ShowLoading("Time to show ads... please wait!", 3);
  Step();
  EXPECT_TRUE(Blocks());
  // Close does nothing to a loading toast; Hide further down does take one away.
  toast->Close();
  RunFor(0.5f);
  EXPECT_TRUE(IsUp());

  UIToast::ShowNotice("Ready");
  // The blocker goes at once, without waiting for the text to change.
  EXPECT_FALSE(Blocks());
  RunFor(0.5f);
  toast->Close();
  RunFor(0.5f);
  EXPECT_FALSE(IsUp());

  UIToast::ShowLoading("Wait", 3);
  RunFor(0.5f);
  UIToast::Hide(false);
  RunFor(0.5f);
  EXPECT_FALSE(IsUp());
  EXPECT_FALSE(Blocks());
}

TEST_F(ToastTest, AToastWaitsWhileTimeStandsStill) {
  UIToast::ShowNotice("Paused");
  RunFor(0.5f);
  Time::SetScale(0);
  RunFor(10);
  EXPECT_TRUE(IsUp());
  Time::SetScale(1);
  // Half a second had passed before the stop, so 3 more make 3.5 and outlast a notice's three.
  RunFor(3);
  EXPECT_FALSE(IsUp());
}

}  // namespace
}  // namespace nutmeg::ui

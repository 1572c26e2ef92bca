// The panel rules, on a UI root and real canvases.

#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "ui/panels/popup_mes.h"
#include "ui/panels/ui_animation.h"
#include "ui/root/ui_manager.h"
#include "ui/toasts/ui_perfect_toast.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::ui {
namespace {

using Status = UIAnimStatus;
using Kind = UIAnimation::NavigationType;
using Lines = std::vector<std::string>;

class PanelTest : public test::EngineTest {
 protected:
  PanelTest() {
    Build([this](Node& root) {
      root.Add<Canvas>();
      root.Add<UIManager>();
      canvas = root;
    });
    Step();
  }

  /// A panel of `kind` that slides in from the right and out to the left, with its log.
  UIAnimation& Panel(const std::string& name, Kind kind = Kind::Popup, Node* parent = nullptr) {
    Node& node = (parent ? *parent : *canvas).AddChild(name);
    node.SetSize({200, 100});
    auto& panel = node.Add<UIAnimation>();
    panel.navigation = kind;
    panel.animationIn = UIAnimation::Type::SlideIn;
    panel.startPos = UIManager::Position::RightScreenEdge;
    panel.animationOut = UIAnimation::Type::SlideOut;
    panel.endPos = UIManager::Position::LeftScreenEdge;
    panel.OnShowCompleted.Add(panel, [this, name] { diary.push_back(name + " shown"); });
    panel.OnHideCompleted.Add(panel, [this, name] { diary.push_back(name + " hidden"); });
    // A frame lets the panel start before a test uses it; it is inactive from then until it is
    // shown.
    Step();
    return panel;
  }

  Action Note(std::string line) {
    return [this, line = std::move(line)] { diary.push_back(line); };
  }
  // Taking the lines empties the diary, so each check sees only what has been called since the one
  // before.
  Lines Heard() { return std::exchange(diary, {}); }

  Ref<Node> canvas;
  Lines diary;
};

TEST_F(PanelTest, ASecondPopupIsDroppedWhileTheFirstComesInButAMenuIsNot) {
  UIAnimation& first = Panel("First");
  UIAnimation& second = Panel("Second");
  UIAnimation& menu = Panel("Menu", Kind::Menu);
  EXPECT_FALSE(first.node.IsActive());

  first.Show(Note("first starts"), Note("first done"));
  Step();
  EXPECT_EQ(first.Status(), Status::IsAnimationShow);
  // The first is still sliding in, so this popup is refused and not queued: neither of its
  // callbacks runs, even after the first is done.
  second.Show(Note("second starts"), Note("second done"));
  menu.Show();
  RunFor(1);
  // A show calls its start, then its own completion, and only then the panel's OnShowCompleted.
  EXPECT_EQ(Heard(), (Lines{"first starts", "first done", "First shown", "Menu shown"}));
  EXPECT_EQ(second.Status(), Status::IsHide);
  EXPECT_EQ(UIManager::CurPopup.Get(), &first);
  EXPECT_THAT(*UIManager::listPopup, testing::ElementsAre(&first));
  EXPECT_EQ(first.node.AnchoredPosition(), Vec2(0));

  // Shown already: nothing happens, and nothing is called.
  first.Show(Note("again"), Note("again done"));
  RunFor(1);
  EXPECT_EQ(Heard(), Lines{});
}

TEST_F(PanelTest, AHideWaitsForTheShowAndThenCallsBackInOrderBeforeSwitchingOff) {
  UIAnimation& panel = Panel("Box");
  std::vector<Status> statuses;
  panel.OnStatusChanged.Add(panel, [&](Status status) { statuses.push_back(status); });
  // The third callback belongs to the coming hide, not to this show: it runs last, after Hide's
  // own callback and OnHideCompleted.
  panel.Show({}, {}, Note("one-shot"), false);
  Step();
  // This comes one frame into the show. The statuses below prove that the show runs to its end
  // first and is not cut short.
  panel.Hide(Note("hide done"));
  RunFor(1);
  EXPECT_EQ(Heard(), (Lines{"Box shown", "hide done", "Box hidden", "one-shot"}));
  EXPECT_THAT(statuses, testing::ElementsAre(Status::IsAnimationShow, Status::IsShow,
                                             Status::IsAnimationHide, Status::IsHide));
  EXPECT_FALSE(panel.node.IsActive());
  EXPECT_LT(panel.node.AnchoredPosition().x, -200);

  // A hidden panel does nothing, and never calls back.
  panel.Hide(Note("never"));
  RunFor(1);
  EXPECT_EQ(Heard(), Lines{});
}

TEST_F(PanelTest, APlaybackComesInByTheWayOutAndAShowDuringAHideWaitsForIt) {
  UIAnimation& panel = Panel("Box");
  panel.Show(true);
  Step();
  // An ordinary show would start on the right, with a positive x; this one starts from endPos on
  // the left.
  EXPECT_LT(panel.node.AnchoredPosition().x, -200);
  RunFor(1);
  EXPECT_EQ(panel.node.AnchoredPosition(), Vec2(0));

  // A shown panel plays nothing, but each show leaves its one-shot, none for the shorter form.
  panel.Show({}, {}, Note("one-shot"), false);
  // This plain show replaces the one-shot of the call above by none, which is why "one-shot" is
  // missing from the lines expected below.
  panel.Show();
  RunFor(1);
  panel.Hide();
  Step();
  EXPECT_EQ(panel.Status(), Status::IsAnimationHide);
  // The hide is under way, so this show has to wait: "Box hidden" comes before "in again".
  panel.Show(Note("in again"), {});
  RunFor(1);
  EXPECT_EQ(Heard(), (Lines{"Box shown", "Box hidden", "in again", "Box shown"}));
  EXPECT_EQ(panel.Status(), Status::IsShow);
  EXPECT_EQ(panel.node.AnchoredPosition(), Vec2(0));
}

TEST_F(PanelTest, AFadeComesInWhereAPanelIsShownAndGoesOutWhereItStands) {
  UIAnimation& panel = Panel("Box");
  panel.animationIn = UIAnimation::Type::FadeIn;
  panel.animationOut = UIAnimation::Type::FadeOut;
  // The offset is there to be lost: a fade in puts the panel at the centre, while the fade out
  // further down leaves it at (30, 0), where it was moved.
  panel.node.SetAnchoredPosition({50, 50});
  panel.Show();
  Step();
  EXPECT_EQ(panel.node.AnchoredPosition(), Vec2(0));
  const auto& group = *panel.node.Get<CanvasGroup>();
  EXPECT_LT(group.alpha, 0.5f);
  RunFor(1);
  EXPECT_EQ(group.alpha, 1);
  panel.node.SetAnchoredPosition({30, 0});
  panel.Hide();
  RunFor(1);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(panel.node.AnchoredPosition(), Vec2(30, 0));
  EXPECT_FALSE(panel.node.IsActive());
}

TEST_F(PanelTest, PanelsMoveWhileTimeStandsStillAndTheSmallEffectsDoNot) {
  UIAnimation& panel = Panel("Box");
  Node& badge = canvas->AddChild("Badge");
  Time::SetScale(0);
  panel.Show();
  // The half second is counted in game time, so a whole second with the scale at 0 leaves the
  // badge at 1, and it grows only after time runs again.
  UIAnimation::DoScale(&badge, 2, 0.5f, 0, false);
  RunFor(1);
  EXPECT_EQ(panel.Status(), Status::IsShow);
  EXPECT_EQ(badge.LocalScale(), Vec3(1));
  Time::SetScale(1);
  RunFor(1);
  EXPECT_EQ(badge.LocalScale(), Vec3(2));
}

TEST_F(PanelTest, AParentIsShownWhenItsLastAnimatedChildIs) {
  UIAnimation& parent = Panel("Parent", Kind::Screen);
  UIAnimation& early = Panel("Early", Kind::None, &parent.node);
  UIAnimation& late = Panel("Late", Kind::None, &parent.node);
  UIAnimation& skipped = Panel("Skipped", Kind::None, &parent.node);
  skipped.dontPlayWithParent = true;
  late.timeDelayIn = 0.5f;
  // The children are switched on by hand before the parent's show; the skipped one stays inactive
  // and holds nothing up.
  early.node.SetActive(true);
  late.node.SetActive(true);
  parent.Show(Note("start"), Note("done"));
  RunFor(0.5f);
  // After half a second Early is in, but Late has only got through its delay of 0.5, so the parent
  // cannot be complete yet.
  EXPECT_EQ(parent.Status(), Status::IsAnimationShow);
  EXPECT_EQ(early.Status(), Status::IsShow);
  RunFor(1);
  // The last child's completion is the parent's, and comes before the child's own reactions.
  EXPECT_EQ(Heard(), (Lines{"start", "Early shown", "done", "Parent shown", "Late shown"}));
  EXPECT_EQ(parent.Status(), Status::IsShow);
  EXPECT_EQ(skipped.Status(), Status::IsHide);
  EXPECT_EQ(UIManager::CurScreen.Get(), &parent);
}

class JudgementTest : public test::EngineTest {
 protected:
  JudgementTest() {
    pop = Make<UIPerfectToast>([](UIPerfectToast& made) {
      made.textMes = made.node.AddChild("Word").Add<Text>();
      made.textMesRectTransform = made.textMes->node;
    });
  }
  Ref<UIPerfectToast> pop;
};

TEST_F(JudgementTest, APopThatWaitsKeepsTheNextOutUntilItHasGone) {
  Text& word = *pop->textMes;
  pop->Show("Perfect!", 1, true);
  RunFor(0.3f);
  EXPECT_GT(word.color.a, 0.9f);
  // Ignored, because the pop before it was shown with true for waiting: the word must still be the
  // first one.
  pop->Show("Good");
  EXPECT_EQ(word.text, "Perfect!");
  RunFor(1);
  EXPECT_FALSE(*UIPerfectToast::isAnimation);
  EXPECT_EQ(word.color.a, 0);

  // One that does not wait gives way at once.
  pop->Show("Good", 1);
  RunFor(0.1f);
  pop->Show("Perfect!", 1);
  EXPECT_EQ(word.text, "Perfect!");
  RunFor(1.3f);
  EXPECT_FALSE(*UIPerfectToast::isAnimation);
}

TEST_F(JudgementTest, APopThatFollowsHardOnAnotherStartsNearerAndLastsItsWholeTime) {
  // The depth at which the word starts tells the two cases apart: -500 from afar, -150 when it
  // follows a pop still coming in.
  const auto depth = [this] { return pop->textMesRectTransform->LocalPosition().z; };
  pop->Show("PERFECT");
  EXPECT_FLOAT_EQ(depth(), -500);
  RunFor(0.2f);
  // The first is still coming in: it is cut short, and the next starts nearer.
  pop->Show("GOOD");
  EXPECT_FLOAT_EQ(depth(), -150);
  EXPECT_EQ(pop->textMes->text, "GOOD");
  // The exit that the first had begun does not end the second early.
  RunFor(1.8f);
  // The first was shown 2 seconds ago and the second 1.8. An end left over from the first would
  // fall here; the second lasts until its own 2 seconds are over.
  EXPECT_TRUE(*UIPerfectToast::isAnimation);
  EXPECT_GT(pop->textMes->color.a, 0);
  RunFor(0.2f);
  EXPECT_FALSE(*UIPerfectToast::isAnimation);

  pop->Show("PERFECT");
  RunFor(1);
  // The first is on its way out: it ends, and the next starts from afar.
  pop->Show("GREAT");
  EXPECT_FLOAT_EQ(depth(), -500);
}

class WithoutOverlays : public test::EngineTest {};

TEST_F(WithoutOverlays, TheirCallsOnlyLog) {
  // Nothing has built a toast or a popup, so these static calls find no instance and must return
  // without one. The status is then hidden.
  UIToast::Hide();
  UIToast::ShowNotice("Lost");
  PopupMes::Show("Lost", "Nobody sees this", "Ok");
  PopupMes::Hide();
  EXPECT_EQ(UIToast::Status(), Status::IsHide);
  EXPECT_EQ(PopupMes::Status(), Status::IsHide);
  EXPECT_EQ(Logged("[UIToast]  instance NULL"), 1);
  EXPECT_EQ(Logged("PopupMes NULL"), 1);
}

}  // namespace
}  // namespace nutmeg::ui

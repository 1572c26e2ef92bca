/*
 * Builds the node tree that lies over the pitch during a run and hands its pieces to the UIInGame,
 * UIScore, UIProcess and UIHeart components. After that, control comes from two places: listeners
 * on GameStateManager's state changes show or hide the progress bar and the pause card, and the
 * Gesture component moves the hint's hand each frame. ControlMode picks the hint's drawing, motion
 * and wording. Later children are drawn over earlier ones, so the order of the Add calls at the
 * end is also the order of the layers.
 */
#include "scene/screens/in_game_screen.h"

#include <cmath>
#include <numbers>

#include "core/state/game_state_manager.h"
#include "engine/app/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "scene/kit/kit.h"
#include "screens/in_game/ui_heart.h"
#include "screens/in_game/ui_process.h"
#include "screens/in_game/ui_score.h"

namespace nutmeg::scene {
namespace {

using core::GameState;
using core::GameStateManager;
using screens::UIInGame;

constexpr int starCount = 3;
constexpr int heartPlaces = 5;
// Also the width of the hearts' column, so that both share one left edge and width. The gauge runs
// from 17 to 81 below the top, and the hearts start at 92.
constexpr float gaugeSize = 64;
constexpr Vec2 barSize{256, 18};

TypeStyle Raised(float size, Color color = theme.text) {
  return {size, FontWeight::Black, color, true};
}

void AddStreakGauge(screens::UIScore& score) {
  Node& gauge = Group(score, "Streak").Sized(Vec2(gaugeSize)).At(Anchor::TopLeft, {16, 17});
  Picture(gauge, "Well", shapes.circle, theme.well).Stretched();
  Picture(gauge, "Track", shapes.ring, theme.rim).Stretched();
  score.scaleScoreProcess = Picture(gauge, "Fill", shapes.ring, theme.accent).Stretched();
  score.scaleScoreProcess->fill = Image::Fill::Radial;
  score.scaleScoreProcess->fillAmount = 0;

  Node& bonus = Row(gauge, "Bonus", 0).Sized(Vec2(gaugeSize));
  // With fitting on, the row would take its size from its labels. Off, it keeps the gauge's 64 x
  // 64 and goes on covering the dial however long the number gets.
  bonus.Get<LayoutGroup>()->fitToChildren = false;
  Label(bonus, "Times", "×", Raised(15, theme.accent)).Wide(11);
  score.scaleScoreTxt = Label(bonus, "Number", "1", Raised(22));
  score.scaleScoreTxt->node.Add<HugText>();
  score.scaleScoreTxtTransform = bonus;
}

void AddScore(Parent screen) {
  auto& score = Group(screen, "Score").Stretched().Add<screens::UIScore>();
  score.scoreTxt = Label(score, "Points", "0", theme.type.hero).Wide(280).At(Anchor::Top, 70);
  score.scoreTxtTransform = score.scoreTxt->node;

  score.comboTxt = Label(score, "Combo", "", Raised(34, theme.accent))
                       .Wide(88)
                       .Hidden()
                       .At(Anchor::TopRight, {4, 100});
  score.comboTxtTransform = score.comboTxt->node;
  // A child of the combo number, so it hides, moves and scales with it.
  Label(*score.comboTxt, "Caption", Localized("base_Combo"), Raised(15))
      .Wide(76)
      .At(Anchor::Bottom, -12);

  AddStreakGauge(score);

  auto& pop = Group(score, "Judgement").At(Anchor::Top, 200).Add<ui::UIPerfectToast>();
  pop.textMes = Label(pop, "Word", "", Raised(42, theme.gold));
  pop.textMesRectTransform = pop.textMes->node;
  score.perfectToast = pop;
}

void AddProgress(Parent screen) {
  auto& progress = Group(screen, "Progress").Stretched().Add<screens::UIProcess>();
  Slider& bar = ProgressBar(progress, "Bar").Sized(barSize).At(Anchor::Top, {-6, 50});
  progress.processSlider = bar;
  progress.showPos = Group(progress, "Shown");
  progress.hidePos = Group(progress, "OutOfSight").At(Anchor::Top, {-6, -40});
  // Both lists grow together, so index i means the same star in each. The gold star is a child of
  // the dim one and a little larger, 40 to 34, so it covers it and follows it along the bar. The
  // marks hang on the fill's parent, not on the fill, whose changes of size would carry them
  // along.
  for (int i = 0; i < starCount; ++i) {
    Node& mark = Icon(*bar.fill->Parent(), "Star", icons.starDim, 34)->node;
    progress.checkPointDefault.emplace_back(mark);
    progress.checkPointComplete.emplace_back(Icon(mark, "Won", icons.starGold, 40)->node);
  }
  // Play and Pause are not named, so the bar stays as it is when a run pauses and resumes. The
  // lambda holds progress by reference and must not outlive it.
  GameStateManager::OnStateChanged.Add(progress, [&progress](GameState current, GameState) {
    if (current == GameState::Ready) progress.Show();
    if (current == GameState::GameOver || current == GameState::Complete ||
        current == GameState::Idle) {
      progress.Hide();
    }
  });
}

void AddHearts(Parent screen) {
  Node& column = Column(screen, "Hearts", 4).Wide(gaugeSize).At(Anchor::TopLeft, {16, 92});
  auto& hearts = column.Add<screens::UIHeart>();
  // heartObjs[i] and heartImgs[i] belong together: the dark heart marks the place, and the
  // coloured one on top of it can go while the place stays.
  for (int i = 0; i < heartPlaces; ++i) {
    Node& place = Icon(column, "Place", icons.heart, 28).Tinted(theme.well)->node;
    hearts.heartObjs.emplace_back(place);
    hearts.heartImgs.emplace_back(Icon(place, "Heart", icons.heartColour)->node);
  }
}

/// The hint's hand: it sweeps from side to side, or presses on the spot.
class Gesture final : public Component {
 public:
  explicit Gesture(ControlMode control) : control(control) {}

 private:
  static constexpr double period = 1.8;
  static constexpr float reach = 96;
  static constexpr float pressDepth = 0.2f;

  void OnUpdate() override {
    // One full swing takes the period: the sine is 1 at 0.45 s, 0 at 0.9 s and -1 at 1.35 s.
    // Unscaled time keeps the hand moving while the game's time is slowed or stopped.
    const auto swing =
        static_cast<float>(std::sin(Time::UnscaledNow() * 2 * std::numbers::pi / period));
    if (control == ControlMode::Drag) {
      // Overwrites the finger's place each frame, which is why the stage, not the finger, carries
      // the hint's position.
      node.SetAnchoredPosition({swing * reach, 0});
    } else {
      // Squaring drops the sign, so the hand shrinks to 0.8 and never grows past its own size. It
      // also presses twice in a period, once every 0.9 s.
      node.SetLocalScale(Vec3(1 - pressDepth * swing * swing));
    }
  }

  ControlMode control;
};

void AddGesture(Parent hint, ControlMode control) {
  Node& stage = Group(hint, "Gesture").At(Anchor::Bottom, 196);
  if (control == ControlMode::Drag) {
    Rounded(stage, "Way", theme.text.WithAlpha(0.35f), pillRadius).Sized(230, 10);
    Icon(stage, "Left", icons.back, 36).At(Anchor::Center, {-140, 0});
    Icon(stage, "Right", icons.next, 36).At(Anchor::Center, {140, 0});
  }
  Node& finger = Group(stage, "Finger");
  finger.Add<Gesture>(control);
  Picture(finger, "Touch", shapes.ring, theme.accent).Sized(Vec2(44));
  Icon(finger, "Hand", icons.hand, 84).At(Anchor::Center, {7, -35}).node.Add<DropShadow>();
}

void AddHint(UIInGame& inGame, ControlMode control) {
  Node& hint = Group(inGame, "Hint").Hidden().Stretched();
  // The first touch must reach the pitch, which starts the run and takes that finger's drag.
  inGame.playButton = hint.Add<Button>();
  inGame.playButton->SetEnabled(false);

  Picture(hint, "Shade", shapes.fadeUp, theme.night.WithAlpha(0.9f))
      .Sized(0, 300)
      .Across(Anchor::Bottom);
  AddGesture(hint, control);
  const char* how = control == ControlMode::Drag ? "base_HintDrag" : "base_HintTap";
  Label(hint, "How", Localized(how), {20, FontWeight::Bold, theme.text, true})
      .At(Anchor::Bottom, 80);
  Label(hint, "Start", Localized("base_TouchToStart"), Raised(30, theme.accent))
      .Wide(400)
      .At(Anchor::Bottom, 30)
      .node.Add<Breathe>();
}

/// Takes the pause card away at once, also while it comes in. Resuming hides its buttons in the
/// same frame, and the run that goes on is not to be seen through an empty card.
void PutAway(ui::UIAnimation& card) {
  // A fade left running would go on writing the card's alpha after it was put away, so it has to
  // stop before the status and the activity are set.
  if (auto* fade = card.node.Get<CanvasGroup>()) KillTweens(*fade);
  card.SetStatus(ui::UIAnimStatus::IsHide);
  card.node.SetActive(false);
}

void AddPauseCard(UIInGame& inGame) {
  const Popup pause = PopupPanel(inGame, "Paused", Localized("base_Paused"), {360, 256});
  // It follows the state alone: to the back key it is no popup.
  pause.anim.navigation = ui::UIAnimation::NavigationType::None;
  pause.anim.dontPlayWithParent = true;
  // A touch beside the card resumes the run, with the finger already on the footballer.
  pause.anim.node.Find("Dimmer")->Get<Image>()->blocksPointer = false;
  pause.card.Find("Face")->Get<Image>()->blocksPointer = true;

  // The press does not touch the card: Play changes the state, and the listener below puts the
  // card away. The check drops a press that arrives when the run is no longer paused, such as a
  // second tap.
  inGame.resumeButton = PrimaryButton(pause.card, "Resume", Localized("base_Resume"), icons.play)
                            .OnClick(inGame,
                                     [] {
                                       if (GameStateManager::CurrentState() == GameState::Pause) {
                                         GameStateManager::Play();
                                       }
                                     })
                            .At(Anchor::Top, popupHeaderHeight + theme.gap);
  inGame.backButton = SecondaryButton(pause.card, "Home", Localized("base_Home"), icons.home)
                          .At(Anchor::Bottom, 38);
  GameStateManager::OnStateChanged.Add(pause.anim,
                                       [&card = pause.anim](GameState current, GameState last) {
                                         if (current == GameState::Pause) card.Show();
                                         // Three cases: Pause to Play clears the card at once,
                                         // Pause to Idle lets it leave with its animation, and
                                         // Play to Complete has no card to take away and ends
                                         // here.
                                         if (last != GameState::Pause) return;
                                         if (current == GameState::Play) {
                                           PutAway(card);
                                         } else {
                                           card.Hide();
                                         }
                                       });
}

}  // namespace

UIInGame& BuildInGameScreen(Parent uiRoot, ControlMode control) {
  auto& inGame = ScreenPanel(uiRoot, "In game").node.Add<UIInGame>();
  Picture(inGame, "Shade", shapes.fade, theme.night.WithAlpha(0.7f))
      .Sized(0, 190)
      .Across(Anchor::Top);
  inGame.stageName = Label(inGame, "Song", "", Raised(17)).Wide(barSize.x + 20).At(Anchor::Top, 14);
  AddProgress(inGame);
  AddScore(inGame);
  AddHearts(inGame);
  AddHint(inGame, control);
  inGame.pauseButton = IconButton(inGame, "Pause", icons.pause).At(Anchor::TopRight, theme.margin);
  // Comes last, so that the card and its dimmer lie over the pause button and the hint.
  AddPauseCard(inGame);
  return inGame;
}

}  // namespace nutmeg::scene

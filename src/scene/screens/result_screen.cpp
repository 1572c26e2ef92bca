/*
 * Builds what follows a run: a darkening veil with two panels over it, the result and the offer to
 * continue. Neither panel comes in with the screen; UIGameOver receives both, along with the
 * labels, images and buttons inside them, as references to fill in and show. The code here keeps
 * the layout, a few small animations that answer UIGameOver's events, and a state listener that
 * sets how long the screen waits before it comes in. The buttons get no click handlers here.
 */
#include "scene/screens/result_screen.h"

#include "core/state/game_state_manager.h"
#include "engine/tween/node_tweens.h"
#include "music/players/sound_manager.h"
#include "scene/kit/kit.h"
#include "screens/result/ui_new_unlock.h"
#include "screens/rewards/ui_reward.h"

namespace nutmeg::scene {
namespace {

using core::GameState;
using screens::UIGameOver;
using ui::UIAnimation;

constexpr int starCount = 3;
constexpr float starSize = 92;
constexpr int cardCount = 2;
// Two cards and the gap of 16 between them take 440 across.
constexpr Vec2 cardSize{212, 150};
constexpr float dialSize = 176;
/// Seconds by which the result of a completed run waits, so that the picture taken a second after
/// the finish, the one that the player may share, shows the shot on goal rather than the result
/// coming in.
constexpr float afterTheFinishPicture = 0.6f;

/// A line of a card, set from its left.
Widget<Text> CardLine(Parent card, std::string name, const Caption& caption, TypeStyle style,
                      Vec2 size, Anchor corner, Vec2 inset) {
  return Label(card, std::move(name), caption, style)
      .Sized(size)
      .Aligned(HorizontalAlign::Left)
      .At(corner, inset);
}

/// A panel within the screen, which shows only when it is told to.
UIAnimation& Part(Parent screen, std::string name, Entrance entrance) {
  UIAnimation& part = Panel(screen, std::move(name), UIAnimation::NavigationType::None, entrance);
  // Without this the part would come in together with the screen, and the result and the offer
  // would show at once.
  part.dontPlayWithParent = true;
  return part;
}

// The result

void AddStars(UIGameOver& result, Parent panel) {
  // Slots are filled from the left, so starImages[i] is the star of slot i. The sizes are 92, 108
  // and 92, which with two gaps of 6 makes a row 304 wide.
  Node& row = Row(panel, "Stars", 6).At(Anchor::Top, 104);
  for (int i = 0; i < starCount; ++i) {
    // The middle one stands higher, as on a podium.
    const float size = i == 1 ? starSize + 16 : starSize;
    Node& slot = Group(row, "Slot").Sized(Vec2(size));
    Icon(slot, "Empty", icons.starDim, size);
    // As large as the dim star and drawn after it, so a won star covers its empty place
    // completely.
    Image& won = Icon(slot, "Won", icons.starGold, size);
    won.node.Add<DropShadow>().color = theme.shadow;
    result.starImages.emplace_back(won);
  }
  // The index goes straight into starImages: it counts from 0 and has to stay below starCount. The
  // images must therefore be in the list before the first star lands.
  result.onStarLanded.Add(result, [&result](int index) {
    music::SoundManager::Play("sfx_star");
    Node& star = result.starImages[index]->node;
    // Two loops make one beat, up to 1.15 and back. The count has to be even: with an odd one the
    // star would stay enlarged. Unscaled time lets it play even if the game's time stands still.
    Scale(star, 1.15f, 0.12f).Loops(2, LoopKind::Yoyo).Unscaled();
  });
}

void AddTitle(UIGameOver& result, Parent panel) {
  result.stageName = Label(panel, "Song", "", {28, FontWeight::Black, theme.text, true})
                         .Wide(400)
                         .At(Anchor::Top, 26);
  result.stageSubName =
      Label(panel, "Best", "", {17, FontWeight::Black, theme.gold}).Wide(400).At(Anchor::Top, 64);
}

void AddScore(UIGameOver& result, Parent panel) {
  Label(panel, "ScoreCaption", Localized("base_Score"), theme.type.caption).At(Anchor::Top, 212);
  result.score = Label(panel, "Score", "0", theme.type.hero).Wide(320).At(Anchor::Top, 230);
  result.onNewRecord.Add(result, [&result] {
    // The record has no label of its own: the line under the song's name pulses instead. Four
    // loops are two beats, 0.72 seconds in all, and end at the scale they started from.
    Node& line = result.stageSubName->node;
    Scale(line, 1.3f, 0.18f).Loops(4, LoopKind::Yoyo).Unscaled();
  });
}

// Builds a captioned column and returns its value label alone, since the caption does not change.
// Three columns of 138 take 414 of the card's width.
Ref<Text> Stat(Parent row, std::string name, const Caption& caption) {
  Node& column = Group(row, std::move(name)).Sized(138, 70);
  Label(column, "Caption", caption, theme.type.caption).Wide(130).At(Anchor::Top, 4);
  return Label(column, "Value", "0", {30, FontWeight::Black, theme.text})
      .Wide(130)
      .At(Anchor::Bottom, 2);
}

void AddStats(UIGameOver& result, Parent panel) {
  Node& card = Card(panel, "Stats").Sized(theme.contentWidth, 88).At(Anchor::Top, 316);
  // The inset keeps the row above the lip along the card's lower edge, so the figures are centred
  // on the card's face.
  Node& row = Row(card, "Row", 0).Stretched({0, theme.lip, 0, 0});
  result.accurate = Stat(row, "Accuracy", Localized("base_Accuracy"));
  result.combo = Stat(row, "Combo", Localized("base_Combo"));
  result.rank = Stat(row, "Rank", Localized("base_Rank"));
  result.rank->color = theme.accent;
}

void AddCoins(UIGameOver& result, Parent panel) {
  Node& card = Card(panel, "Coins").Sized(theme.contentWidth, 78).At(Anchor::Top, 416);
  Icon(card, "Diamond", icons.diamondColour, 44).At(Anchor::Left, {18, 3});
  CardLine(card, "Caption", Localized("base_Diamonds"), theme.type.caption, {120, 20},
           Anchor::TopLeft, {72, 14});
  result.coin = CardLine(card, "Earned", "0", {28, FontWeight::Black, theme.diamond}, {120, 34},
                         Anchor::BottomLeft, {72, 14});

  // The video that multiplies them: "x5" on the button, and what it gives beside it.
  Node& group = Row(card, "Multiplier", 8).At(Anchor::Right, {14, 3});
  // The total, its diamond and the button share this one node, so the whole offer can be shown or
  // taken away in a single step while the earned amount stays.
  result.scaleCoinGroup = group;
  result.scaleCoin = Label(group, "Total", "0", {26, FontWeight::Black, theme.text});
  result.scaleCoin->node.Add<HugText>();
  result.scaleCoin->style.align = HorizontalAlign::Right;
  Icon(group, "Diamond", icons.diamondColour, 28);
  result.scaleCoinButton = PriceButton(group, "MultiplyCoins", icons.video, "x5").Sized(118, 56);
  // The button's own text, kept as a reference so that the factor on it can be rewritten without
  // rebuilding the button.
  result.scaleCoinDetail = LabelOf(*result.scaleCoinButton);
}

void AddRewardBar(UIGameOver& result, Parent panel) {
  Node& card = Card(panel, "RewardBar").Sized(theme.contentWidth, 74).At(Anchor::Top, 506);
  // UIReward sits on the card itself, so everything it is given below is a child of its own node.
  auto& bar = card.Add<screens::UIReward>();
  bar.giftTrasform = Icon(card, "Gift", icons.giftColour, 52).At(Anchor::Left, {14, 3}).node;
  bar.giftTrasform->Add<Breathe>();
  CardLine(card, "Caption", Localized("base_NextReward"), theme.type.caption, {150, 20},
           Anchor::TopLeft, {76, 12});
  // Its right edge is at 210 + 90 = 300, the same as the bar's at 76 + 224, so the count ends
  // flush with the bar below it. Change one and the other has to follow.
  bar.processStatus = Label(card, "Progress", "0/10", {17, FontWeight::Black, theme.gold})
                          .Sized(90, 20)
                          .Aligned(HorizontalAlign::Right)
                          .At(Anchor::TopLeft, {210, 12});
  Slider& slider =
      ProgressBar(card, "Bar", theme.looks.gold).Sized(224, 18).At(Anchor::BottomLeft, {76, 18});
  bar.sliderProcess = slider;
  // This button and the video one below have the same size and place. If both were active, the
  // later one would cover this one and take its taps, so they have to be shown in turn.
  bar.clampButton = SmallButton(card, "ClaimReward", Localized("base_Claim"), theme.looks.gold)
                        .Sized(112, 52)
                        .At(Anchor::Right, {12, 3});
  bar.saveTimeButton = PriceButton(card, "ClaimRewardByVideo", icons.video, Localized("base_Claim"))
                           .Sized(112, 52)
                           .At(Anchor::Right, {12, 3});
  result.uiReward = bar;
}

/// A disc in the card's corner that says what a tap does.
Ref<Node> Mark(Parent card, std::string name, SpritePtr icon, const Look& look) {
  Node& mark = Group(card, std::move(name)).Sized(Vec2(46)).At(Anchor::TopRight, {12, 14});
  // Reaches 3 beyond the face on every side, which turns the 46 wide disc into one of 52 with a
  // rim. The face has to come after it, or the rim would hide it.
  Picture(mark, "Rim", shapes.circle, look.lip).Stretched(Edges::All(-3));
  Shade(Picture(mark, "Face", shapes.circle).Stretched(), look.top, look.bottom);
  Icon(mark, "Icon", std::move(icon), 24).Tinted(look.ink);
  return mark;
}

// The number starts at 1 and goes into the node's name alone, as in "Suggestion1"; in uiNewUnlocks
// the same card has index 0.
screens::UINewUnlock& SuggestionCard(Parent row, int number) {
  auto& anim =
      Group(row, "Suggestion" + std::to_string(number)).Sized(cardSize)->Add<UIAnimation>();
  // Each card has an animation of its own and waits for its own call, so the cards can come in one
  // by one, or one can stay away when there is nothing to suggest.
  anim.dontPlayWithParent = true;
  anim.timeAnimationIn = 0.3f;
  auto& card = anim.node.Add<screens::UINewUnlock>();
  card.anim = anim;
  Node& face = Card(anim, "Card", theme.looks.secondary).Stretched();
  // The whole card is the button. The marks in its corner are pictures that tell what the tap will
  // do, not buttons themselves.
  card.button = MakeTappable(anim);

  Node& thumb = Group(face, "Thumb").Sized(Vec2(70)).At(Anchor::TopLeft, {14, 14});
  Rounded(thumb, "Frame", theme.well, 16).Stretched(Edges::All(-3));
  card.icon = Picture(thumb, "Picture").Stretched();
  card.defaultIcon = icons.music;

  // Both marks lie on the same spot, the second over the first, so they are returned as nodes to
  // be switched on and off.
  card.watchAd = Mark(face, "WatchAd", icons.video, theme.looks.price);
  card.letsPlay = Mark(face, "LetsPlay", icons.play, theme.looks.primary);
  // In the play mark's place, which makes way for it.
  Node& tag =
      Counter(face, "Price", icons.diamondColour).Sized(96, 34).At(Anchor::TopRight, {12, 20});
  card.priceTag = tag;
  card.price = LabelOf(tag);

  // The width leaves 14 free on both sides: 212 - 28 = 184. The description below keeps the same
  // margins.
  card.title = Label(face, "Title", "", {19, FontWeight::Black, theme.text})
                   .Sized(cardSize.x - 28, 26)
                   .Aligned(HorizontalAlign::Left)
                   .At(Anchor::BottomLeft, {14, 42});
  card.description = Label(face, "Description", "", {14, FontWeight::Bold, theme.muted})
                         .Sized(cardSize.x - 28, 22)
                         .Aligned(HorizontalAlign::Left)
                         .At(Anchor::BottomLeft, {14, 18});
  return card;
}

void AddSuggestions(UIGameOver& result, Parent panel) {
  Node& row =
      Row(panel, "Suggestions", 16).Sized(theme.contentWidth, cardSize.y).At(Anchor::Top, 596);
  // The row keeps the full content width and the cards' height, so the rows around it look the
  // same whether one card shows or two.
  row.Get<LayoutGroup>()->fitToChildren = false;
  for (int number = 1; number <= cardCount; ++number) {
    result.uiNewUnlocks.emplace_back(SuggestionCard(row, number));
  }
}

// Home, Restart and Share with their two gaps take 68 + 220 + 68 + 28 = 384. Next starts hidden.
void AddActions(UIGameOver& result, Parent panel) {
  Node& row = Row(panel, "Actions", 14).At(Anchor::Bottom, 26);
  result.backButton = IconButton(row, "Home", icons.home).Sized(68, 68);
  result.restartButton =
      PrimaryButton(row, "Restart", Localized("base_Restart"), icons.restart).Sized(220, 68);
  result.nextButton =
      SecondaryButton(row, "Next", Localized("base_Next"), icons.next).Sized(150, 68).Hidden();
  // The run's screenshot, framed, with the sign of sharing on it.
  result.shareButton = BareButton(row, "Share").Sized(68, 68);
  Rounded(*result.shareButton, "Frame", theme.text, 16).Stretched(Edges::All(-3));
  auto& picture = Picture(*result.shareButton, "Screenshot").Stretched();
  // Fills the square and crops what juts out, so a tall screenshot is not squashed.
  picture.fit = Image::Fit::Cover;
  result.shareImage = picture;
  Node& sign = Group(*result.shareButton, "Sign").Sized(Vec2(30)).At(Anchor::BottomRight, -6);
  Picture(sign, "Disc", shapes.circle, theme.looks.price.bottom).Stretched();
  Icon(sign, "Icon", icons.share, 18);
}

// The parts are placed by fixed distances from the panel's top and do not push each other down.
// The stats end at 404, the coins run from 416 to 494, the reward bar from 506 to 580 and the
// suggestions from 596 to 746. A part that grows needs the ones below it moved by hand.
UIAnimation& BuildResult(UIGameOver& result, Parent screen) {
  UIAnimation& panel = Part(screen, "ResultPanel", Entrance::FromBottom);
  AddTitle(result, panel);
  AddStars(result, panel);
  AddScore(result, panel);
  AddStats(result, panel);
  AddCoins(result, panel);
  AddRewardBar(result, panel);
  AddSuggestions(result, panel);
  AddActions(result, panel);
  return panel;
}

// The offer to continue

void AddCountDown(UIGameOver& result, Parent card) {
  Node& dial = Group(card, "Dial").Sized(Vec2(dialSize)).At(Anchor::Top, popupHeaderHeight + 30);
  Picture(dial, "Glow", shapes.glow, theme.accent.WithAlpha(0.25f)).Sized(Vec2(dialSize * 1.5f));
  Picture(dial, "Well", shapes.circle, theme.well).Stretched();
  Picture(dial, "Track", shapes.ring, theme.rim).Stretched();
  result.rebornByCountDownImage = Picture(dial, "Fill", shapes.ring, theme.accent).Stretched();
  result.rebornByCountDownImage->fill = Image::Fill::Radial;
  // The dot rides the end of the fill round the dial. Its turn counts the other way, so it turns
  // in a mirror.
  Node& mirror = Group(dial, "Mirror").Stretched();
  mirror.SetLocalScale({-1, 1, 1});
  Node& hand = Group(mirror, "Hand").Stretched();
  Picture(hand, "Dot", shapes.circle, theme.text).Sized(Vec2(20)).At(Anchor::Top, -2);
  // The hand, not the dot, is handed over: it is as large as the dial, so turning it about its
  // centre carries the dot along the rim.
  result.rebornByCountDownImageDotTransform = hand;
  result.rebornByCountDownText = Label(dial, "Seconds", "5", {76, FontWeight::Black, theme.text})
                                     .Sized(Vec2(dialSize - 40))
                                     .At(Anchor::Center);
  // A tap on the dial takes a second off.
  result.rebornBySkipButton = BareButton(dial, "Skip").Stretched();
}

UIAnimation& BuildOffer(UIGameOver& result, Parent screen) {
  const Popup offer =
      PopupPanel(screen, "ContinuePanel", Localized("base_ContinueTitle"), {400, 560});
  // As with the pause card, the back key does not treat it as a popup. What closes it is up to
  // UIGameOver, which gets the panel and its buttons.
  offer.anim.navigation = UIAnimation::NavigationType::None;
  offer.anim.dontPlayWithParent = true;
  AddCountDown(result, offer.card);

  result.rebornByDes = Label(offer.card, "Chance", "", {26, FontWeight::Black, theme.accent})
                           .Wide(360)
                           .At(Anchor::Top, 300);
  result.rebornByInfo = Label(offer.card, "Info", "", {17, FontWeight::Bold, theme.muted})
                            .Sized(340, 46)
                            .Wrapped()
                            .At(Anchor::Top, 336);

  // Only the one that fits the payment shows.
  constexpr float paymentBottom = 84;
  result.rebornByAdsButton =
      PrimaryButton(offer.card, "ContinueByVideo", Localized("base_Continue"), icons.video)
          .At(Anchor::Bottom, paymentBottom);
  result.rebornByFreeButton =
      PrimaryButton(offer.card, "ContinueFree", Localized("base_Continue"), icons.play)
          .At(Anchor::Bottom, paymentBottom);
  result.rebornByCoinButton =
      PriceButton(offer.card, "ContinueByDiamonds", icons.diamondColour, "-50", theme.looks.price)
          .Sized(theme.buttonSize)
          .At(Anchor::Bottom, paymentBottom);
  // The price is kept apart from its button so that the amount can change with the offer.
  result.rebornByCoinDes = LabelOf(*result.rebornByCoinButton);
  result.rebornByDiamondButton =
      PriceButton(offer.card, "ContinueByGems", icons.diamond, "-10", theme.looks.gold)
          .Sized(theme.buttonSize)
          .At(Anchor::Bottom, paymentBottom);
  result.rebornByDiamondDes = LabelOf(*result.rebornByDiamondButton);
  result.noThanksButton =
      QuietButton(offer.card, "NoThanks", Localized("base_NoThanks")).At(Anchor::Bottom, 22);
  return offer.anim;
}

}  // namespace

UIGameOver& BuildResultScreen(Parent uiRoot) {
  UIAnimation& screen = ScreenPanel(uiRoot, "Result");
  auto& result = screen.node.Add<UIGameOver>();
  result.anim = screen;
  // The pitch stays in sight behind the result, darkened.
  auto& veil = Picture(screen, "Veil").Stretched();
  // Stops touches that miss the buttons from reaching the pitch. The veil is added before the
  // panels, so it lies under them and leaves their buttons free.
  veil.blocksPointer = true;
  Shade(veil, theme.night.WithAlpha(0.78f), theme.night.WithAlpha(0.96f));

  // Both need result to exist already, since they write their widgets into its fields as they
  // build.
  result.animResult = BuildResult(result, screen);
  result.animContinue = BuildOffer(result, screen);
  core::GameStateManager::OnStateChanged.Add(screen, [&screen](GameState current, GameState) {
    // The delay stays on the screen from one run to the next. After a completed run it is 0.6, so
    // a lost run has to set it back to 0 or it would wait as well; other states leave it alone.
    if (current == GameState::Complete) screen.timeDelayIn = afterTheFinishPicture;
    if (current == GameState::GameOver) screen.timeDelayIn = 0;
  });
  return result;
}

}  // namespace nutmeg::scene

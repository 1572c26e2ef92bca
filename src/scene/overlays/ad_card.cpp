/*
 * Builds a full-screen card from a request and runs its countdown. The template's builder gives
 * the request to a player component, whose updates add up the played time, redraw the bar and the
 * seconds left, and end the card. Playing out, the close button and the Back key all reach the
 * same ending, which uncovers the app and then calls the request's callbacks.
 */
#include "scene/overlays/ad_card.h"

#include <algorithm>
#include <cmath>

#include "engine/app/app.h"
#include "engine/app/input.h"
#include "engine/app/time.h"
#include "engine/ui/canvas.h"
#include "scene/kit/kit.h"

namespace nutmeg::scene {
namespace {

constexpr Vec2 cardSize{420, 430};
constexpr Vec2 barSize{360, 16};

/// Plays the card in the cover's time, and ends it once.
class AdCardPlayer final : public Component {
 public:
  AdCardRequest request;
  Ref<Text> countdown;
  Ref<Node> fill;

  void Close() { End(false); }

 private:
  void OnFirstFrame() override {
    // Drawn before the callback runs, so the countdown, built with an empty text, already reads
    // right when the listener hears of it.
    Show();
    if (request.onShown) request.onShown();
  }

  void OnUpdate() override {
    if (ended) return;
    // Back is read before the clock: pressed in the very frame that would finish the ad, it still
    // closes the card as not watched.
    if (Input::KeyDown(Key::Back)) return Close();
    played += Time::CoverDelta();
    Show();
    // A request of zero seconds passes this on its first update and counts as watched.
    if (played >= request.seconds) End(true);
  }

  void Show() {
    // A length of zero or less gives a full bar instead of a division by zero. At 1.5 of 3 seconds
    // the share is 0.5 and the fill is 180 of 360 wide.
    const float share = request.seconds > 0 ? std::clamp(played / request.seconds, 0.f, 1.f) : 1;
    fill->SetSize({barSize.x * share, barSize.y});
    // Rounded up, so that 0 appears only once the time is up: with 0.2 s left it still says 1.
    const int left = static_cast<int>(std::ceil(std::max(request.seconds - played, 0.f)));
    const bool rewarded = request.kind == AdCardRequest::Kind::Rewarded;
    countdown->text = rewarded ? "Reward in " + std::to_string(left) + " s"
                               : "Ad ends in " + std::to_string(left) + " s";
  }

  void End(bool watched) {
    // Closing and playing out both lead here; only the first call uncovers the app and notifies.
    if (ended) return;
    ended = true;
    // The game comes back before it hears how the ad ended, as it does from another activity.
    App::Current().Uncover();
    // The reward comes before the closing, so a listener to onClosed can already know whether it
    // was earned.
    if (watched && request.onWatched) request.onWatched();
    if (request.onClosed) request.onClosed();
  }

  float played = 0;
  bool ended = false;
};

struct Wording {
  const char* kind;
  const char* headline;
  const char* hint;
};

Wording WordingOf(AdCardRequest::Kind kind) {
  switch (kind) {
    case AdCardRequest::Kind::Rewarded:
      return {"Rewarded video", "Turn any song into a match",
              "Watch to the end for your reward. Closing now gives none."};
    case AdCardRequest::Kind::AppOpen:
      return {"Welcome back", "Your pitch is waiting", "The game goes on right after this."};
    case AdCardRequest::Kind::Interstitial:
      // Shares the wording after the switch, which also serves a value outside the enum.
      break;
  }
  return {"Sponsored", "Play your own music on the pitch", "The game goes on right after this."};
}

void BuildPromotion(Node& root, const Wording& wording) {
  Node& card = Card(root, "Promotion").Sized(cardSize).At(Anchor::Center, Vec2(0, 20));
  Picture(card, "Logo", shapes.logo).Sized(360, 190).At(Anchor::Top, 24);
  Label(card, "Headline", wording.headline, theme.type.heading)
      .Sized(cardSize.x - 2 * theme.margin, 70)
      .Wrapped()
      .At(Anchor::Top, 226);
  Node& features = Row(card, "Features", 28).At(Anchor::Bottom, 34);
  for (const SpritePtr& icon :
       {SpritePtr(icons.musicAdd), SpritePtr(icons.ball), SpritePtr(icons.trophy)}) {
    Node& badge = Group(features, "Feature").Sized(76, 76);
    Picture(badge, "Ring", shapes.circle, theme.well).Stretched();
    Icon(badge, "Icon", icon, 40).Tinted(theme.accent).At(Anchor::Center);
  }
}

}  // namespace

Template AdCard(AdCardRequest request) {
  return Template("Ad", [request = std::move(request)](Node& root) {
    root.Add<Canvas>();
    Backdrop(root);
    const Wording wording = WordingOf(request.kind);
    auto& player = root.Add<AdCardPlayer>();
    // Copied, not moved: the template keeps its own request, so building it again starts from the
    // same one.
    player.request = request;

    Badge(root, "AdMark", "Ad", theme.looks.gold).At(Anchor::TopLeft, theme.margin + 8);
    Label(root, "Kind", wording.kind, theme.type.caption)
        .Sized(260, 30)
        .At(Anchor::Top, theme.margin + 14);
    IconButton(root, "CloseAd", icons.close, theme.looks.card)
        .Sized(theme.iconButtonSize)
        .OnClick(player, &AdCardPlayer::Close)
        .At(Anchor::TopRight, theme.margin);

    BuildPromotion(root, wording);

    Node& bar = Rounded(root, "Progress", theme.well, pillRadius)
                    .Sized(barSize)
                    .At(Anchor::Bottom, Vec2(0, 150))
                    .node;
    Node& fill = Rounded(bar, "Fill", theme.accent, pillRadius).Sized(barSize).GetNode();
    // It grows from its left end.
    fill.SetPivot({0, 0.5f});
    Place(fill, Anchor::Left);
    player.fill = fill;
    player.countdown = Label(root, "Countdown", "", theme.type.heading)
                           .Sized(360, 36)
                           .At(Anchor::Bottom, Vec2(0, 96));
    Label(root, "Hint", wording.hint, theme.type.caption)
        .Sized(theme.contentWidth, 48)
        .Wrapped()
        .At(Anchor::Bottom, Vec2(0, 40));
  });
}

}  // namespace nutmeg::scene

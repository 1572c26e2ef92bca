#include "scene/screens/shop_screens.h"

#include <algorithm>
#include <string>

#include "core/state/game_state_manager.h"
#include "data/profile/user_data.h"
#include "scene/kit/kit.h"
#include "screens/coins/coin_manager.h"
#include "services/ads/ads_banner_area.h"

namespace nutmeg::scene {
namespace {

using core::GameState;
using screens::PopupBall;
using screens::PopupCharacter;
using screens::PopupTheme;

constexpr Vec2 cardSize{150, 214};
constexpr float cardSpacing = 24;
constexpr float pictureSize = 108;
constexpr float pictureTop = 12;
constexpr float stripHeight = 290;
constexpr float videoButtonHeight = 64;
constexpr Vec2 actionSize{128, 44};

/// Writes the name of a row's item under its picture.
template <class Row>
class ItemName final : public Component {
 public:
  Ref<Row> row;
  Ref<Text> label;

 private:
  void OnLateUpdate() override {
    if (row && row->data && label && label->text != row->data->name) label->text = row->data->name;
  }
};

/// Slides a card's badge along the card's top edge, no further than over the card, so that the edge
/// of the strip does not cut it while enough of the card shows.
class BadgeInView final : public Component {
 public:
  /// How far inside the card the badge may go.
  static constexpr float inset = 8;

 private:
  void OnCreate() override { home = node.AnchoredPosition(); }

  void OnLateUpdate() override {
    node.SetAnchoredPosition(home);
    const Node* card = node.Parent();
    const auto* mask = node.GetInParents<RectMask>();
    if (!card || !mask) return;
    // In world units, along x.
    const auto edge = [](const Node& box, float side) {
      const Rect rect = box.LocalRect();
      return box.TransformPoint(Vec3(rect.position.x + side * rect.size.x, 0, 0)).x;
    };
    const float unit = edge(*card, 1) - edge(*card, 0);
    const float beyond = edge(node, 1) - edge(mask->node, 1);
    const float room = edge(node, 0) - edge(*card, 0) - inset * unit / card->Size().x;
    if (beyond <= 0 || unit <= 0) return;
    const float shift = std::min(beyond, std::max(room, 0.f)) * card->Size().x / unit;
    node.SetAnchoredPosition(home - Vec2(shift, 0));
  }

  Vec2 home{0};
};

/// "Normal" rests, and "Highlighted" swells the card once: on selection, and on every beat of the
/// music while the row is selected.
AnimatorStates RowHighlight() {
  using enum AnimationClip::Property;
  AnimatorState normal{.name = "Normal"};
  normal.clip.loops = true;
  AnimatorState pulse{.name = "Highlighted", .crossFade = 0.05f, .next = "Normal"};
  pulse.clip.length = 0.3f;
  pulse.clip.tracks = {{"", Scale, {{0, Vec3(1)}, {0.35f, Vec3(1.06f)}, {1, Vec3(1)}}}};
  return std::make_shared<const std::vector<AnimatorState>>(
      std::vector<AnimatorState>{normal, pulse});
}

data::ItemUnlockTypeColor RowColours() {
  return {.coinColor = theme.diamond,
          .starColor = theme.gold,
          .videoColor = theme.text,
          .notEnoughtColor = theme.muted,
          .lockColor = Color::Hex(0x6A76A8),
          .unLockColor = Color::white};
}

template <class Row>
void AddPrices(screens::ItemObj<Row>& row, Node& card) {
  const auto action = [](Widget<Button> button) -> Button& {
    return button.Sized(actionSize).Hidden().At(Anchor::Bottom, 10);
  };
  row.buttonPlay =
      action(SmallButton(card, "Play", Localized("base_Play"), theme.looks.primary, icons.play));
  row.buttonUnlockCoin = action(PriceButton(card, "Buy", icons.diamondColour, "0"));
  row.buttonUnlockCoinPrice = LabelOf(*row.buttonUnlockCoin);
  row.buttonUnlockAds = action(PriceButton(card, "Watch", icons.video, "0"));
  row.buttonUnlockAdsPrice = LabelOf(*row.buttonUnlockAds);
  row.buttonUnlockStar = action(PriceButton(card, "Stars", icons.starGold, "0", theme.looks.gold));
  row.buttonUnlockStarPrice = LabelOf(*row.buttonUnlockStar);
}

/// A card with the item's picture, number and name, its lock and badge, and the one action that
/// fits it while it is selected.
template <class Row>
void BuildRow(Node& root) {
  root.SetSize(cardSize);
  auto& row = root.Add<Row>();
  row.colorType = RowColours();
  Node& card = Card(root, "Card").Stretched();
  row.button = MakeTappable(card);
  row.anim = card.Add<Animator>();
  row.anim->states = RowHighlight();
  Image& face = *card.Find("Face")->Get<Image>();

  if constexpr (std::same_as<Row, screens::CharacterUI>) {
    row.imageBackGround = Rounded(face, "Behind", Color::white, 18)
                              .Sized(Vec2(pictureSize + 10))
                              .At(Anchor::Top, pictureTop - 5);
  }
  row.imageMain = Picture(face, "Picture").Sized(Vec2(pictureSize)).At(Anchor::Top, pictureTop);
  row.imageMain->fit = Image::Fit::Contain;

  Node& lock = Group(face, "Lock").Sized(Vec2(pictureSize)).At(Anchor::Top, pictureTop);
  Picture(lock, "Shade", shapes.circle, theme.night.WithAlpha(0.55f)).Sized(Vec2(54));
  Icon(lock, "Icon", icons.lock, 30).Tinted(theme.text);
  row.lockObject = lock;

  Node& number =
      Rounded(face, "Number", theme.well, pillRadius).Sized(34, 24).At(Anchor::TopLeft, 8).node;
  row.index = Label(number, "Label", "1", {14, FontWeight::Black, theme.muted}).Stretched();

  auto& name = face.node.Add<ItemName<Row>>();
  name.row = row;
  name.label = Label(face, "Name", "", {16, FontWeight::Black, theme.text})
                   .Sized(cardSize.x - 16, 22)
                   .At(Anchor::Top, pictureTop + pictureSize + 2);
  AddPrices(row, face.node);
  Node& badge = Badge(face, "New", Localized("base_New")).At(Anchor::TopRight, {-8, -8});
  badge.Add<BadgeInView>();
  row.noticeObj = badge;
}

/// Slides the strip so that the current row is in full view, whenever that changes.
template <class Shop>
class KeepInView final : public Component {
 public:
  Ref<Shop> shop;
  Ref<ScrollRect> scroll;

 private:
  static constexpr float glideSeconds = 0.3f;

  void OnLateUpdate() override {
    if (!shop || !scroll || shop->currentUI == followed) return;
    followed = shop->currentUI;
    const auto& rows = shop->objList;
    const auto found = std::ranges::find(rows, followed);
    if (found == rows.end() || rows.size() < 2) return;
    // The strip's ends show the first and the last row; the others lie evenly between.
    const float wanted =
        static_cast<float>(found - rows.begin()) / static_cast<float>(rows.size() - 1);
    const Ref<ScrollRect> strip = scroll;
    TweenValue(*this, strip->NormalizedPosition().x, wanted, glideSeconds, [strip](float x) {
      if (strip) strip->SetNormalizedPosition({x, 0});
    }).Unscaled();
  }

  Ref<typename Shop::RowType> followed;
};

template <class Shop>
Shop& BuildShop(Parent uiRoot, const std::string& name, const char* titleKey, Button& tile,
                void (*recipe)(Node&)) {
  auto& anim = Panel(uiRoot, name, ui::UIAnimation::NavigationType::Popup, Entrance::FromRight);
  // Only the pitch's own touch panel lies behind: the shop keeps the pointer from it.
  Picture(anim, "Blocker", nullptr, Color::clear).Stretched().blocksPointer = true;
  Picture(anim, "Top shade", shapes.fade, theme.night.WithAlpha(0.92f))
      .Sized(0, titleBarHeight + stripHeight + 90)
      .Across(Anchor::Top);
  Picture(anim, "Bottom shade", shapes.fadeUp, theme.night.WithAlpha(0.8f))
      .Sized(0, videoButtonHeight + 90)
      .Across(Anchor::Bottom);

  // What the shop shows keeps clear of the banner.
  Node& area = Group(anim, "Area").Stretched();
  area.Add<services::AdsBannerArea>();

  auto& shop = anim.node.Add<Shop>();
  shop.anim = anim;
  shop.backButton = TitleBar(area, Localized(titleKey));
  Node& diamonds = Counter(area, "Diamonds", icons.diamondColour)
                       .Sized(128, 40)
                       .At(Anchor::TopRight, {theme.margin, theme.margin + 10});
  diamonds.Add<CountLabel>(data::UserData::OnCoinChanged, screens::CoinManager::TotalCoin).label =
      LabelOf(diamonds);

  Node& strip = Group(area, "Strip").Sized(0, stripHeight).Across(Anchor::Top, titleBarHeight);
  strip.Add<RectMask>();
  auto& scroll = strip.Add<ScrollRect>();
  scroll.horizontal = true;
  scroll.vertical = false;
  Node& content = Row(strip, "Content", cardSpacing).Sized(0, stripHeight).At(Anchor::Center);
  content.Get<LayoutGroup>()->padding = {.left = 36, .right = 36};
  scroll.content = content;
  ListCopies(shop, Template(name + " row", recipe), content);
  auto& follow = strip.Add<KeepInView<Shop>>();
  follow.shop = shop;
  follow.scroll = scroll;

  Button& video = TextButton(area, "Free diamonds", Localized("base_FreeDiamonds"),
                             theme.looks.primary, icons.video)
                      .Sized(theme.contentWidth - 60, videoButtonHeight)
                      .At(Anchor::Bottom, theme.margin + 6);
  Node& reward = Counter(video, "Reward", icons.diamondColour, "+35")
                     .Sized(104, 38)
                     .At(Anchor::Right, {14, 3});
  // The caption makes room for the reward at the right end.
  Ref<Node>(video.node.Find("Content"))->Stretch({18, 0, 132, 0});
  shop.coinGetWatchAVideoButton = video;
  shop.coinGetWatchAVideoStatus = LabelOf(reward);

  shop.notice = Badge(tile, "Notice").At(Anchor::TopRight, {-6, -6});
  tile.onClick.Add(shop, [&shop] { shop.Show(); });
  return shop;
}

}  // namespace

Shops BuildShops(Parent uiRoot, const MainMenu& menu) {
  auto& balls = BuildShop<PopupBall>(uiRoot, "Ball shop", "base_Balls", menu.balls,
                                     BuildRow<screens::BallUI>);
  auto& characters = BuildShop<PopupCharacter>(uiRoot, "Character shop", "base_Characters",
                                               menu.characters, BuildRow<screens::CharacterUI>);
  auto& themes = BuildShop<PopupTheme>(uiRoot, "Theme shop", "base_Themes", menu.themes,
                                       BuildRow<screens::ThemeUI>);
  // Back on the menu, each badge says whether the shop has something worth a look.
  core::GameStateManager::OnStateChanged.Add(
      balls, [&balls, &characters, &themes](GameState now, GameState) {
        if (now != GameState::Idle) return;
        balls.Sugessstion();
        characters.CheckHasNewUnlock();
        themes.CheckHasNewUnlock();
      });
  return {balls, characters, themes};
}

}  // namespace nutmeg::scene

/*
 * Builds the card of one song and hands its parts to a StageUI component. BuildSongRow lays down
 * the selection frame and the card, then the Add functions hang the thumbnail, texts, favourite
 * toggle and action buttons on that card and store references to them in the row. No particular
 * song is known here: labels start empty, prices start at "0" and the price buttons start hidden,
 * for whoever holds the StageUI to fill in. AddThumb has to run before AddFavourite, which looks
 * the thumbnail up by its name.
 */
#include "scene/screens/song_row.h"

#include <cmath>

#include "engine/app/time.h"
#include "scene/kit/kit.h"
#include "screens/songs/stage_ui.h"

namespace nutmeg::scene {
namespace {

using screens::StageUI;

constexpr Vec2 rowSize{440, 132};
constexpr float thumbSize = 100;
constexpr float inset = 14;
/// Where the texts start, from the card's left edge.
constexpr float textLeft = inset + thumbSize + 14;
// 440 - 128 - 112 = 200. The 112 kept free at the right holds the widest action, a price button of
// 92 with its inset of 14, and leaves a gap of 6 between it and the texts.
constexpr float textWidth = rowSize.x - textLeft - 112;
constexpr Vec2 priceSize{92, 50};
constexpr float playSize = 62;
constexpr float selectedFrame = 4;

const BuiltInPicture cardSong{"ui/card_song", 52};
const BuiltInPicture cardOwn{"ui/card_own", 52};
const BuiltInPicture cardLocked{"ui/card_locked", 52};

/// Rocks the thumbnail of the current song gently, and sets it straight when it stops.
class ThumbSway final : public Component {
 private:
  static constexpr double period = 2.4;
  static constexpr float degrees = 4;

  void OnUpdate() override {
    // The angle comes from the clock and not from the moment of enabling, so a sway may begin in
    // mid-swing. One full swing takes 2.4 seconds: a quarter of the way in, at 0.6, the sine is 1
    // and the tilt is 4 degrees. The sum is done in double because a float clock grows coarse as
    // its value rises.
    const double turn = std::sin(Time::UnscaledNow() * 2 * 3.14159265358979 / period);
    node.SetLocalEuler({0, 0, degrees * static_cast<float>(turn)});
  }
  void OnDisable() override { node.SetLocalEuler({0, 0, 0}); }
};

TypeStyle Style(float size, Color color, FontWeight weight = FontWeight::Bold) {
  return {size, weight, color};
}

void AddThumb(StageUI& row, Node& card) {
  Node& thumb = Group(card, "Thumb").Sized(Vec2(thumbSize)).At(Anchor::Left, {inset, 3});
  row.onBeatTransform.emplace_back(thumb);
  auto& sway = thumb.Add<ThumbSway>();
  // Off until something enables it through `thumbAnimation`; otherwise each card would sway, and
  // not just the current song's.
  sway.SetEnabled(false);
  row.thumbAnimation = sway;

  Rounded(thumb, "Frame", theme.well, 24).Stretched(Edges::All(-3));
  row.thumbImage = Picture(thumb, "Picture").Stretched();

  row.lockedMark = Group(thumb, "Locked").Stretched();
  Rounded(*row.lockedMark, "Shade", theme.night.WithAlpha(0.6f), 20).Stretched();
  Icon(*row.lockedMark, "Lock", icons.lock, 40).At(Anchor::Center);

  auto& preview = BareButton(thumb, "Preview").Stretched();
  row.buttonPreviewPlay = preview;
  row.buttonPreviewProcess =
      Picture(preview, "Progress", shapes.ring, theme.accent).Sized(Vec2(64)).At(Anchor::Center);
  row.buttonPreviewProcess->fill = Image::Fill::Radial;
  // A radial fill of 0 draws nothing, so the ring stays out of sight until the preview's progress
  // raises it.
  row.buttonPreviewProcess->fillAmount = 0;

  Node& number = Group(thumb, "Number").Sized(30, 30).At(Anchor::TopLeft, -8);
  Picture(number, "Dot", shapes.circle, theme.night).Stretched();
  row.index = Label(number, "Label", "", Style(15, theme.text, FontWeight::Black)).Stretched();

  Button& remove = IconButton(thumb, "Delete", icons.trash, theme.looks.danger)
                       .Sized(38, 40)
                       .Hidden()
                       .At(Anchor::TopRight, -10);
  row.buttonDelete = remove;
}

void AddTexts(StageUI& row, Node& card) {
  // Both lines share the left edge and the width, so only style, top and height are left to
  // choose.
  const auto text = [&](const char* name, TypeStyle style, float fromTop, float height) -> Text& {
    return Label(card, name, "", style)
        .Sized(textWidth, height)
        .Aligned(HorizontalAlign::Left)
        .At(Anchor::TopLeft, {textLeft, fromTop});
  };
  row.nameInfo = text("Name", Style(22, theme.text, FontWeight::Black), 16, 30);
  row.descriptionInfo = text("Description", theme.type.caption, 46, 22);
  // Long names shrink a little, and then end in an ellipsis.
  row.nameInfo->style.minSize = 17;
  row.descriptionInfo->style.minSize = 13;

  // Shown for unlocked songs, and in their place the hint of a locked one.
  row.stageInfoGroup = Row(card, "Records", 10, {0, 0.5f}).At(Anchor::TopLeft, {textLeft, 82});
  row.starImage = Icon(*row.stageInfoGroup, "Stars", icons.starDim, 28).Sized(84, 28);
  // The index into the list is the number of stars, so the loop runs from 0 up to and including
  // the maximum: a maximum of 3 would load four sprites, `stars_0` to `stars_3`.
  for (int stars = 0; stars <= data::StageData::maxStars; ++stars) {
    row.starSpites.push_back(LoadSprite("pictures/icons/stars_" + std::to_string(stars)));
  }
  Node& rank = Group(*row.stageInfoGroup, "Rank").Sized(46, 26);
  Rounded(rank, "Well", theme.well, pillRadius).Stretched();
  row.rankInfo =
      Label(rank, "Letters", "", Style(16, theme.gold, FontWeight::Black)).Stretched({4, 0, 4, 0});
  Node& accuracy = Row(*row.stageInfoGroup, "Accuracy", 2, {0, 0.5f});
  row.perfectInfo = Label(accuracy, "Number", "", Style(17, theme.text, FontWeight::Black))
                        .Sized(36, 26)
                        .Aligned(HorizontalAlign::Right);
  Label(accuracy, "Percent", "%", Style(14, theme.muted)).Sized(14, 26);

  // Lies on the same spot as the records, 82 from the top, and so starts hidden; showing both at
  // once would print one over the other.
  row.statusInfo = Label(card, "Hint", "", Style(15, theme.gold))
                       .Sized(textWidth, 28)
                       .Aligned(HorizontalAlign::Left)
                       .Hidden()
                       .At(Anchor::TopLeft, {textLeft, 82});
}

void AddFavourite(StageUI& row, Node& card) {
  // On the thumbnail's lower right corner.
  Node& thumb = *card.Find("Thumb");
  // The result of Find is used unchecked, so renaming the "Thumb" node breaks this function too.
  Node& place = Group(thumb, "Favourite").Sized(36, 36).At(Anchor::BottomRight, -9);
  place.Add<ClickSound>();
  auto& toggle = place.Add<Toggle>();
  Picture(place, "Dot", shapes.circle, theme.night).Stretched();
  toggle.offMark = Icon(place, "Off", icons.heartEmpty, 22).Tinted(theme.muted)->node;
  toggle.onMark = Icon(place, "On", icons.heartColour, 24)->node;
  row.toogleFavorite = toggle;
}

// The actions all sit on the same spot at the right edge. Only Play starts visible, so the code
// that fills the row must hide it when it shows one of the others.
void AddActions(StageUI& row, Node& card) {
  constexpr Vec2 right{inset, 3};
  Button& play = IconButton(card, "Play", icons.play, theme.looks.primary)
                     .Sized(playSize, playSize + theme.lip)
                     .At(Anchor::Right, right);
  row.buttonPlay = play;
  row.onBeatTransform.emplace_back(play.node);

  const auto price = [&](const char* name, SpritePtr currency, const Look& look) -> Button& {
    return PriceButton(card, name, std::move(currency), "0", look)
        .Sized(priceSize)
        .Hidden()
        .At(Anchor::Right, right);
  };
  row.buttonUnlockCoin = price("Diamonds", icons.diamondColour, theme.looks.price);
  row.buttonUnlockCoinPrice = LabelOf(*row.buttonUnlockCoin);
  row.buttonUnlockAds = price("Video", icons.video, theme.looks.danger);
  row.buttonUnlockAdsPrice = LabelOf(*row.buttonUnlockAds);
  row.buttonUnlockStar = price("Stars", icons.starGold, theme.looks.gold);
  row.buttonUnlockStarPrice = LabelOf(*row.buttonUnlockStar);

  Button& own = price("Own song", icons.musicAdd, theme.looks.primary);
  row.buttonLocalSong = own;
  row.buttonLocalSongPrice = LabelOf(own);
  // The icon and both of its sprites are kept, so that this one button can change between adding a
  // song and watching a video for it.
  row.imageLocalSong = IconOf(own);
  row.spriteAddLocalSong = icons.musicAdd;
  row.spriteVideoLocalSong = icons.video;
}

void BuildSongRow(Node& root) {
  auto& row = root.Add<StageUI>();
  Node& body = CarouselItem(root, rowSize);

  // Reaches 4 beyond the card on each side, with a corner radius larger by the same 4, so that an
  // even rim shows around the card.
  row.selectedMark = Rounded(body, "Selected", theme.accent, theme.radius + selectedFrame)
                         .Hidden()
                         .Stretched(Edges::All(-selectedFrame))
                         .node;
  Node& card = Card(body, "Card").Stretched();
  row.button = MakeTappable(card);
  // The card pictures carry their own colours.
  auto& face = *card.Find("Face")->Get<Image>();
  Shade(face, Color::white, Color::white);
  row.imageMain = face;
  row.unlockColor = cardSong;
  row.localColor = cardOwn;
  row.lockColor = cardLocked;
  row.noticeObj = Badge(card, "New", Localized("base_New")).At(Anchor::TopRight, {16, -8});

  AddThumb(row, card);
  AddTexts(row, card);
  AddFavourite(row, card);
  AddActions(row, card);
}

}  // namespace

const Template& SongRowTemplate() {
  // Made on the first call and kept until the program ends, so callers share one template and may
  // hold on to the reference.
  static const Template row("Song row", BuildSongRow);
  return row;
}

}  // namespace nutmeg::scene

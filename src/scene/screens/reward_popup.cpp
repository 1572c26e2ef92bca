/*
 * Builds the gift popup's node tree and hands its parts to the `PopupReward` component added on
 * the panel's animation node. Gift and reward share one square stage: the gift is in place from
 * the start, while the reward begins hidden on a parent set lower down. The texts start empty and
 * the three buttons lie on one spot, so what the player sees depends on what is later done through
 * the popup's references.
 */
#include "scene/screens/reward_popup.h"

#include "scene/kit/kit.h"

namespace nutmeg::scene {
namespace {

constexpr Vec2 cardSize{400, 500};
constexpr float giftSize = 190;
// A full turn of the rays takes 360 / 24 = 15 seconds.
constexpr float raysDegreesASecond = 24;

/// Shows diamonds for a gift that has no picture of its own.
class DiamondsUnlessPictured final : public Component {
 public:
  Ref<Image> picture;
  Ref<Node> diamonds;

 private:
  // Late update follows the frame's changes to the picture node, whose active state alone decides.
  // Both references are used unchecked, so they must be set before the first late update.
  void OnLateUpdate() override { diamonds->SetActive(!picture->node.IsActive()); }
};

void AddGift(screens::PopupReward& popup, Node& stage) {
  Node& gift = Group(stage, "Gift").Stretched();
  popup.giftCanvas = gift;
  Picture(gift, "Glow", shapes.glow, theme.gold.WithAlpha(0.35f)).Sized(Vec2(giftSize * 1.7f));
  Image& box = Icon(gift, "Box", icons.giftColour, giftSize);
  box.node.Add<Breathe>();
  popup.giftTransform = box.node;
}

void AddReward(screens::PopupReward& popup, Node& stage) {
  // The reward rises to 150 units above where it starts: from inside the gift to just over it.
  Node& rise = Group(stage, "Rise").Sized(Vec2(giftSize)).At(Anchor::Center, {0, -110});
  Node& reward = Group(rise, "Reward").Sized(Vec2(giftSize)).Hidden();
  popup.rewardCanvas = reward;
  popup.rewardTransform = reward;
  Picture(reward, "Rays", shapes.rays, theme.gold.WithAlpha(0.45f))
      .Sized(Vec2(giftSize * 1.9f))
      ->node.Add<Spin>(raysDegreesASecond);
  auto& choice = reward.Add<DiamondsUnlessPictured>();
  choice.diamonds = Icon(reward, "Diamonds", icons.diamondPile, giftSize * 0.8f)->node;
  // Starts without a sprite. The popup and `choice` refer to the same image, so switching its node
  // off brings the diamonds up.
  popup.imageReward = Icon(reward, "Picture", nullptr, giftSize);
  choice.picture = popup.imageReward;
}

}  // namespace

screens::PopupReward& BuildRewardPopup(Parent uiRoot) {
  const Popup panel =
      PopupPanel(uiRoot, "RewardPopup", Localized("base_Reward"), cardSize, theme.looks.gold);
  auto& popup = panel.anim.node.Add<screens::PopupReward>();
  popup.anim = panel.anim;

  // The stage is 190 + 40 = 230 high and starts at 78, so it ends at 308, just above the title at
  // 310.
  Node& stage = Group(panel.card, "Stage").Sized(Vec2(giftSize + 40)).At(Anchor::Top, 78);
  AddGift(popup, stage);
  AddReward(popup, stage);

  popup.titleReward =
      Label(panel.card, "Title", "", theme.type.heading).Wide(360).At(Anchor::Top, 310);
  popup.descriptionReward =
      Label(panel.card, "Description", "", theme.type.caption).Wide(360).At(Anchor::Top, 346);
  constexpr float buttonsBottom = 30;
  // All three buttons take this same place and none is hidden here, so they overlap whenever more
  // than one is active.
  popup.clampButton = PrimaryButton(panel.card, "OpenGift", Localized("base_Open"), icons.gift)
                          .At(Anchor::Bottom, buttonsBottom);
  popup.saveTimeButton = TextButton(panel.card, "OpenGiftByVideo", Localized("base_Open"),
                                    theme.looks.price, icons.video)
                             .At(Anchor::Bottom, buttonsBottom);
  popup.selectButton = PrimaryButton(panel.card, "UseReward", Localized("base_Select"), icons.check)
                           .At(Anchor::Bottom, buttonsBottom);
  return popup;
}

}  // namespace nutmeg::scene

#include "scene/overlays/toast_bar.h"

#include "scene/kit/behaviours.h"
#include "scene/kit/buttons.h"

namespace nutmeg::scene {
namespace {

using ui::ToastType;
using ui::UIToast;

constexpr float barHeight = 84;
constexpr float barMargin = 14;
constexpr float discSize = 52;
constexpr float closeWidth = 48;
constexpr float spinnerDegreesASecond = 300;

const Look& LookOf(ToastType type) {
  switch (type) {
    case ToastType::Notification:
      return theme.looks.price;
    case ToastType::Error:
      return theme.looks.danger;
    case ToastType::Unlock:
      return theme.looks.gold;
    default:
      return theme.looks.secondary;
  }
}

/// Colours the bar by the kind of its toast, and turns the icon while that is the spinner.
class KindColours final : public Component {
 public:
  Ref<UIToast> toast;
  Ref<Image> disc, rim;
  Ref<Spin> spin;

 private:
  void OnLateUpdate() override {
    const Look& look = LookOf(UIToast::toastType);
    Image& icon = *toast->iconImage;
    disc->color = look.bottom;
    rim->color = look.top;
    // Any other picture has colours of its own.
    icon.color = icon.sprite == toast->iconUnlock ? look.ink : Color::white;
    spin->SetEnabled(icon.sprite == toast->iconLoading);
    if (!spin->IsEnabled()) icon.node.SetLocalEuler(Vec3(0));
  }
};

/// A toast without text is an invisible blocker: its card goes with its content.
class CardOnlyWithText final : public Component {
 public:
  Ref<UIToast> toast;
  Ref<CanvasGroup> card;

 private:
  void OnLateUpdate() override { card->alpha = toast->message->text.empty() ? 0 : 1; }
};

// Only the content fades when one toast gives way to the next: the card stays, so that what lies
// under the bar never shows through it.
void BuildContent(UIToast& toast, Node& bar) {
  auto& colours = bar.Add<KindColours>();
  colours.toast = toast;
  Node& face = *bar.Find("Face");
  colours.rim = face.Find("Rim")->Get<Image>();
  auto& emptyCard = bar.Add<CardOnlyWithText>();
  emptyCard.toast = toast;
  emptyCard.card = bar.Add<CanvasGroup>();

  Node& content = Group(face, "Content").Stretched();
  toast.contents = content.Add<CanvasGroup>();
  colours.disc =
      Picture(content, "Disc", shapes.circle).Sized(Vec2(discSize)).At(Anchor::Left, barMargin);
  toast.iconImage = Icon(*colours.disc, "Icon", nullptr);
  colours.spin = toast.iconImage->node.Add<Spin>(spinnerDegreesASecond);

  toast.message = Label(content, "Message", "", {18, FontWeight::Bold, theme.text})
                      .Wrapped()
                      .Aligned(HorizontalAlign::Left)
                      .Stretched({discSize + 2 * barMargin, 6, closeWidth, 6});
  toast.closeButton = BareButton(content, "CloseToast").Wide(closeWidth).At(Anchor::Right);
  Icon(*toast.closeButton, "Icon", icons.close, 20).Tinted(theme.muted);
}

}  // namespace

UIToast& BuildToastBar(Parent uiRoot) {
  Node& root = Group(uiRoot, "Toast").Stretched();
  auto& toast = root.Add<UIToast>();
  toast.mainTransform = root;
  auto& blocker = Picture(root, "Blocker", nullptr, Color::clear).Stretched();
  blocker.blocksPointer = true;
  toast.deActive = blocker.node;

  Node& slot = Group(root, "Slot").Sized(0, barHeight).Across(Anchor::Top, barMargin, barMargin);
  toast.contentStartPos =
      Group(slot, "OutOfSight").At(Anchor::Center, {0, barHeight + 3 * barMargin});
  toast.contentTransform = Card(slot, "Bar").Stretched();
  BuildContent(toast, *toast.contentTransform);

  toast.iconLoading = icons.spinner;
  toast.iconNotification = icons.bell;
  toast.iconError = icons.warning;
  toast.iconUnlock = icons.unlock;
  toast.iconTip = icons.tip;
  toast.soundNotification = "sfx_notice";
  toast.soundError = "sfx_error";
  toast.soundUnlock = "sfx_unlock";
  return toast;
}

}  // namespace nutmeg::scene

/*
 * Builds a popup with a title, a message and two buttons, and hands these parts to the popup's
 * component. The card starts with a height of 0 and is sized again in every late update, so the
 * texts may change at any time after the build.
 */
#include "scene/overlays/message_box.h"

#include <algorithm>

#include "scene/kit/panels.h"

namespace nutmeg::scene {
namespace {

constexpr float boxWidth = 408;
constexpr float padding = 28;
constexpr float messageTop = popupHeaderHeight + 12;
constexpr float lowestMessage = 32;
constexpr float tallestMessage = 400;

/// Keeps the card as high as its message and its buttons need.
class FitCard final : public Component {
 public:
  Ref<Text> message;
  Ref<LayoutGroup> buttons;

 private:
  void OnLateUpdate() override {
    // The buttons are laid out first, because the height below reads their size.
    buttons->Apply();
    const float text = std::max(message->PreferredSize().y, lowestMessage);
    // A message 20 high counts as 32; with buttons 120 high, the card becomes messageTop + 32 +
    // 120 + 56. The two paddings lie under the message and under the buttons.
    node.SetSize({boxWidth, messageTop + text + buttons->node.Size().y + 2 * padding});
  }
};

}  // namespace

ui::PopupMes& BuildMessageBox(Parent uiRoot) {
  const Popup popup = PopupPanel(uiRoot, "MessageBox", "", {boxWidth, 0});

  auto& box = popup.anim.node.Add<ui::PopupMes>();
  box.anim = popup.anim;
  box.title = popup.title;
  box.message = Label(popup.card, "Message", "", {21, FontWeight::Bold, theme.text})
                    .Sized(0, tallestMessage)
                    .Wrapped()
                    .Aligned(HorizontalAlign::Center, VerticalAlign::Top)
                    .Across(Anchor::Top, messageTop, padding);
  box.message->style.lineSpacing = 1.1f;

  Node& buttons = Column(popup.card, "Buttons").At(Anchor::Bottom, padding);
  box.confirmButton = PrimaryButton(buttons, "Confirm", "").Wide(boxWidth - 2 * padding);
  box.cancelButton = SecondaryButton(buttons, "Cancel", "").Wide(boxWidth - 2 * padding);
  box.confirmButtonContent = LabelOf(*box.confirmButton);
  box.cancelButtonContent = LabelOf(*box.cancelButton);

  auto& fit = popup.card.Add<FitCard>();
  fit.message = box.message;
  fit.buttons = buttons.Get<LayoutGroup>();
  return box;
}

}  // namespace nutmeg::scene

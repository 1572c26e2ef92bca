#pragma once

#include <string>

#include "ui/panels/ui_animation.h"

namespace nutmeg::ui {

/// The game's one message box. The chosen button's action runs once the box has hidden.
class PopupMes final : public Component {
 public:
  Ref<UIAnimation> anim;
  Ref<Text> title, message;
  Ref<Button> confirmButton, cancelButton;
  Ref<Text> confirmButtonContent, cancelButtonContent;

  static inline ClassWide<Ref<PopupMes>> instance;
  /// Whether the back key closes the box. It chooses no action.
  static inline ClassWide<bool> CanHideOnHardwareButtonClick{true};

  /// Ignored while the box is coming or going. An empty `cancelButton` leaves that button out.
  static void Show(const std::string& title, const std::string& message,
                   const std::string& confirmButton, Action onConfirm = {},
                   const std::string& cancelButton = {}, Action onCancel = {},
                   bool canHideOnHardwareButton = true);
  static void Hide();
  static UIAnimStatus Status();
  static bool IsAnimation() { return IsAnimating(Status()); }

 private:
  void OnCreate() override { instance = this; }
  void OnLateUpdate() override;

  void Offer(Button& button, Action action);

  static inline ClassWide<Action> actionOnHide;
  bool isClosing = false;
};

}  // namespace nutmeg::ui

#include "ui/panels/popup_mes.h"

#include "engine/app/input.h"
#include "engine/base/log.h"

namespace nutmeg::ui {

void PopupMes::Show(const std::string& title, const std::string& message,
                    const std::string& confirmButton, Action onConfirm,
                    const std::string& cancelButton, Action onCancel,
                    bool canHideOnHardwareButton) {
  if (!instance) {
    Log::Error("PopupMes NULL");
    return;
  }
  if (IsAnimation()) return;
  PopupMes& box = *instance;
  CanHideOnHardwareButtonClick = canHideOnHardwareButton;
  actionOnHide = Action();
  box.isClosing = false;
  box.title->text = title;
  box.message->text = message;
  box.confirmButtonContent->text = confirmButton;
  box.Offer(*box.confirmButton, std::move(onConfirm));
  box.cancelButton->node.SetActive(!cancelButton.empty());
  if (!cancelButton.empty()) {
    box.cancelButtonContent->text = cancelButton;
    box.Offer(*box.cancelButton, std::move(onCancel));
  }
  box.anim->Show();
}

void PopupMes::Offer(Button& button, Action action) {
  // Only its own listener goes: the scene's, such as the click sound, stay.
  button.onClick.Remove(*this);
  button.onClick.Add(*this, [action = std::move(action)] {
    actionOnHide = action;
    Hide();
  });
}

void PopupMes::Hide() {
  // A second request would wait its turn, and then close the box that the action may have shown.
  if (Status() == UIAnimStatus::IsHide || std::exchange(instance->isClosing, true)) return;
  instance->anim->Hide([] { Notify(std::exchange(*actionOnHide, {})); });
}

UIAnimStatus PopupMes::Status() {
  return instance && instance->anim ? instance->anim->Status() : UIAnimStatus::IsHide;
}

void PopupMes::OnLateUpdate() {
  if (Input::KeyDown(Key::Back) && Status() == UIAnimStatus::IsShow &&
      CanHideOnHardwareButtonClick) {
    Hide();
  }
}

}  // namespace nutmeg::ui

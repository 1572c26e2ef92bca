#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "ui/panels/ui_anim_status.h"

namespace nutmeg::ui {

enum class ToastType { Loading, Notification, Error, Unlock };

/// The game's one toast bar: a short text with an icon that slides in, stays and slides out, all on
/// scaled time. A new toast cross-fades over the one shown. A loading toast blocks the pointer.
class UIToast final : public Component {
 public:
  Ref<Node> mainTransform;
  /// What slides; active only while a toast is up.
  Ref<Node> contentTransform;
  /// Its anchored position is where the content waits out of sight.
  Ref<Node> contentStartPos;
  Ref<CanvasGroup> contents;
  Ref<Text> message;
  /// The blocker of loading toasts.
  Ref<Node> deActive;
  /// A text of more letters than this is broken at a sentence mark.
  int maxLengthToSplit = 36;

  // The rest is optional.
  Ref<HorizontalLayoutGroup> horizontalLayoutGroup;
  Ref<Button> closeButton;
  Ref<Image> iconImage;
  SpritePtr iconLoading, iconNotification, iconError, iconUnlock, iconTip;
  std::string soundNotification, soundError, soundUnlock;

  static inline ClassWide<Ref<UIToast>> instance;
  /// Of the last request.
  static inline ClassWide<ToastType> toastType{ToastType::Loading};
  /// The seconds that the toast has left.
  static inline ClassWide<float> elapsedTime{0};

  static UIAnimStatus Status() { return status; }

  static void ShowNotice(const std::string& mes);
  static void ShowError(const std::string& mes);
  static void ShowUnlock(const std::string& mes, SpritePtr sprite = {});
  static void ShowLoading(const std::string& mes, float timeAutoHide, SpritePtr icon = {});
  /// An `icon` takes the place of the kind's own, and of its sound.
  static void Show(const std::string& mes, SpritePtr icon, ToastType type, float timeAutoHide);
  /// Ends the toast's time, and its blocking. The flag changes nothing.
  static void Hide(bool active = true);

  // Null without a bar.
  static SpritePtr IconNotification() { return instance ? instance->iconNotification : nullptr; }
  static SpritePtr IconError() { return instance ? instance->iconError : nullptr; }
  static SpritePtr IconUnlock() { return instance ? instance->iconUnlock : nullptr; }
  static SpritePtr IconTip() { return instance ? instance->iconTip : nullptr; }

  // For buttons.
  void Show(const std::string& mes) { ShowNotice(mes); }
  /// Hides any toast but a loading one.
  void Close();
  /// Shows the next of a few sample texts.
  void Test();

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  void Present(const std::string& text, ToastType type);
  void Announce(ToastType type, SpritePtr picture);
  void SlideIn();
  void CrossFade();
  void SwapText();
  void RevealText();
  float ShownAlpha() const { return latestText.empty() ? 0 : 1; }
  Routine CountDown();

  static inline ClassWide<UIAnimStatus> status{UIAnimStatus::IsHide};
  /// What the bar shows, or will when its cross-fade is through.
  std::string latestText;
  Tween slideOut;
  int indexTest = 0;
};

}  // namespace nutmeg::ui

#pragma once

#include "ui/lists/game_object_extend.h"
#include "ui/panels/ui_animation.h"

namespace nutmeg::ui {

/// A popup that lists copies of a template and refreshes them before it shows. `T` is the popup's
/// own class; each has one instance.
template <class T>
class PopupBase : public GameObjectExtend {
 public:
  /// The one on its own node when empty.
  Ref<UIAnimation> anim;
  /// An optional badge, hidden at first.
  Ref<Node> notice;
  /// For the subclass to wire.
  Ref<Button> backButton;

  static inline ClassWide<Ref<T>> instance;

  static UIAnimStatus Status() { return Panel() ? Panel()->Status() : UIAnimStatus::IsHide; }
  static bool IsAnimation() { return IsAnimating(Status()); }

  static void ResetAndFill() {
    PopupBase* popup = instance.Get();
    if (!popup) return;
    popup->ResetData();
    popup->InitData();
    popup->FillData();
  }

  virtual void InitData() = 0;
  virtual void FillData() = 0;
  virtual void ResetData() = 0;

 protected:
  void OnCreate() override {
    GameObjectExtend::OnCreate();
    if (!anim) anim = node.Get<UIAnimation>();
    if (notice) notice->SetActive(false);
    instance = static_cast<T*>(this);
  }

  /// A sliding popup comes in from the edge that it will leave by.
  virtual void AnimShow(Action onStart = {}, Action onCompleted = {}, Action onHide = {}) {
    InitData();
    FillData();
    if (Panel()) Panel()->Show(std::move(onStart), std::move(onCompleted), std::move(onHide), true);
  }

  virtual void AnimHide(Action onHide = {}) {
    if (Panel()) Panel()->Hide(std::move(onHide));
  }

 private:
  static UIAnimation* Panel() { return instance ? instance->anim.Get() : nullptr; }
};

}  // namespace nutmeg::ui

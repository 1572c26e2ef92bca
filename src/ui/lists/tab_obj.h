#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/controls.h"

namespace nutmeg::ui {

/// One page of `UITabs`.
class TabObj final : public Component {
 public:
  bool isSelected = false;
  int index = 0;
  /// The strip's position at which this page faces the centre.
  float position = 0;
  /// Switched off while the page is far from the view.
  Ref<Node> content;
  /// Optional; raises `OnSelected`.
  Ref<Button> button;
  /// Its own node when empty.
  Ref<Node> rectTransform;
  Ref<Component> component;

  Event<TabObj&> OnSelected;
  /// With the page's distance from the view.
  Event<float> OnOutOfScreen;

  /// `padding` is the gap between pages. The title is not used.
  TabObj& UpdatePosition(int newIndex, const std::string& title, float center, float padding);
  void OutOfSceen(float delta) { OnOutOfScreen(delta); }
  float Width() const { return (rectTransform ? *rectTransform : node).Size().x; }

  template <class T>
  T* Get() const {
    return dynamic_cast<T*>(component.Get());
  }

  /// Adds a `T` as its `component`, unless its node has one.
  template <class T>
  T* Set() {
    if (!node.Get<T>()) component = node.Add<T>();
    return Get<T>();
  }

 private:
  void OnCreate() override;
};

}  // namespace nutmeg::ui

/*
 * Builds a row of toggles whose switching on is reported to a callback.
 */
#include "ui/lists/ui_dots_indicator.h"

#include "engine/ui/controls.h"

namespace nutmeg::ui {

void UIDotsIndicator::Init(const std::vector<int>& list) {
  RemoveAllChildren();
  // Only the size of the list counts, and its values are not read.
  for (std::size_t i = 0; i < list.size(); ++i) AddDot(*this, *this, [this] { OnSelected(true); });
}

void AddDot(GameObjectExtend& dots, Object& owner, Action onSelected) {
  auto* dot = dots.Add<Toggle>();
  if (!dot) return;
  dot->SetOn(false);
  dot->onValueChanged.Add(owner, [onSelected = std::move(onSelected)](bool isOn) {
    if (isOn) onSelected();
  });
}

}  // namespace nutmeg::ui

/*
 * Passes a page's button clicks on and computes its place in the strip.
 */
#include "ui/lists/tab_obj.h"

namespace nutmeg::ui {

void TabObj::OnCreate() {
  if (!rectTransform) rectTransform = node;
  if (button) button->onClick.Add(*this, [this] { OnSelected(*this); });
}

TabObj& TabObj::UpdatePosition(int newIndex, const std::string& /*title*/, float center,
                               float padding) {
  index = newIndex;
  // With center 0, width 100 and padding 10, index 2 gives -(50 + 220) = -270.
  position = -(center + Width() / 2 + (Width() + padding) * index);
  return *this;
}

}  // namespace nutmeg::ui

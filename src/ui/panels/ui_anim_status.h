#pragma once

namespace nutmeg::ui {

/// Where a panel or the toast bar is in its coming and going.
enum class UIAnimStatus { IsHide, IsAnimationShow, IsAnimationHide, IsShow };

constexpr bool IsAnimating(UIAnimStatus status) {
  return status == UIAnimStatus::IsAnimationShow || status == UIAnimStatus::IsAnimationHide;
}

}  // namespace nutmeg::ui

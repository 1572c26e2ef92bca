#pragma once

#include <vector>

#include "ui/lists/game_object_extend.h"

namespace nutmeg::ui {

/// A row of page dots, each a `Toggle`.
class UIDotsIndicator final : public GameObjectExtend {
 public:
  /// Raised with true whenever a dot is switched on.
  Event<bool> OnSelected;

  /// Replaces the dots by one for each entry, all off.
  void Init(const std::vector<int>& list);
};

/// Appends a dot to `dots`, switched off. `onSelected` runs whenever it is switched on.
void AddDot(GameObjectExtend& dots, Object& owner, Action onSelected);

}  // namespace nutmeg::ui

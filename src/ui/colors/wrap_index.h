#pragma once

#include <cstddef>

namespace nutmeg::ui {

/// `index` modulo `count`; 0 for a negative index or an empty list.
constexpr int WrapIndex(int index, std::size_t count) {
  return index < 0 || count == 0 ? 0 : index % static_cast<int>(count);
}

}  // namespace nutmeg::ui

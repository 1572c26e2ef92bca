#pragma once

#include <functional>
#include <iterator>
#include <list>
#include <vector>

namespace nutmeg::engine {

/// Orders `items` by ascending `key(item)`; equal ones keep their order.
/// (The std::stable_sort of libstdc++ 12 sets off a deprecation warning under Clang 19.)
template <class Item, class Key>
void StableSortBy(std::vector<Item>& items, Key key) {
  std::list<Item> sorted(std::move_iterator(items.begin()), std::move_iterator(items.end()));
  sorted.sort(
      [&](const Item& a, const Item& b) { return std::invoke(key, a) < std::invoke(key, b); });
  items.assign(std::move_iterator(sorted.begin()), std::move_iterator(sorted.end()));
}

}  // namespace nutmeg::engine

#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

namespace nutmeg::data {

/// A class that lists its fields: `Fields(self, field)` calls `field(name, value)` for each.
template <class T>
concept Record = requires(T& record) { T::Fields(record, [](std::string_view, auto&) {}); };

template <class T>
concept Enum = std::is_enum_v<T>;

template <class T>
inline constexpr bool isShared = false;
template <class T>
inline constexpr bool isShared<std::shared_ptr<T>> = true;

}  // namespace nutmeg::data

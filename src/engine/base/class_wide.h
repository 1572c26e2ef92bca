#pragma once

#include <type_traits>
#include <utility>

#include "engine/base/base.h"

namespace nutmeg::engine {

namespace detail {

/// Links every class-wide value into one list, for the `App` to reset.
class Resettable {
 public:
  Resettable(const Resettable&) = delete;
  Resettable& operator=(const Resettable&) = delete;

  static void ResetAll();

 protected:
  Resettable();
  ~Resettable() = default;

 private:
  virtual void ResetToStart() = 0;

  Resettable* nextResettable;
};

}  // namespace detail

/// A static field that belongs to the running `App`: it has its start value whenever one begins.
/// It is used as the `T` that it holds, and `*field` is that `T` where a template needs it exactly:
///
///     static inline ClassWide<float> progress{0.1f};
///     static inline ClassWide<Ref<Toast>> instance;
///     static inline ClassWide<Event<int>> OnChanged;
///
/// Only for variables of static storage.
template <class T>
class ClassWide final : detail::Resettable {
 public:
  explicit ClassWide(T start = {}) : value(start), start(start) {}

  ClassWide& operator=(T other) {
    value = other;
    return *this;
  }
  operator T&() { return value; }
  T& operator*() { return value; }

 private:
  void ResetToStart() override { value = start; }

  T value;
  const T start;
};

template <class T>
  requires std::is_class_v<T>
class ClassWide<T> final : public T, detail::Resettable {
 public:
  ClassWide() : T() {}
  explicit ClassWide(const T& start) : T(start), startValue(start) {}

  ClassWide& operator=(T other) {
    Held() = std::move(other);
    return *this;
  }
  /// For a pointer this is its target, as ever.
  decltype(auto) operator*() {
    if constexpr (requires(T& pointer) { *pointer; }) {
      return *Held();
    } else {
      return Held();
    }
  }

 private:
  T& Held() { return *this; }
  void ResetToStart() override {
    if constexpr (std::is_copy_assignable_v<T>) {
      Held() = startValue;
    } else {
      Held() = T();
    }
  }

  T startValue{};
};

}  // namespace nutmeg::engine

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/base/base.h"
#include "engine/base/recycling.h"

namespace nutmeg::engine {

namespace detail {

/// Outlives its object for as long as a `Ref` looks at it.
struct Life : Recycled {
  int holders = 1;
  bool alive = true;
};

void Release(Life* life);
[[noreturn]] void ThrowEmptyRef();

}  // namespace detail

/// Anything that a `Ref` can point at, and that can own listeners and tweens. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 protected:
  /// Empties every `Ref` now, ahead of the destructors.
  void Expire() { life->alive = false; }

 private:
  template <class>
  friend class Ref;

  detail::Life* life;
};

/// A pointer that reads as empty once its target is destroyed. Reading through an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : Ref(object, object ? static_cast<const Object*>(object)->life : nullptr) {}
  template <std::derived_from<T> U>
  Ref(U& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  Ref(const Ref& other) : Ref(other.target, other.life) {}
  Ref(Ref&& other) noexcept
      : target(std::exchange(other.target, nullptr)), life(std::exchange(other.life, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(target, other.target);
    std::swap(life, other.life);
    return *this;
  }
  ~Ref() {
    if (life) detail::Release(life);
  }

  /// The target, or null.
  T* Get() const { return life && life->alive ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) detail::ThrowEmptyRef();
    return *target;
  }

 private:
  Ref(T* target, detail::Life* life) : target(target), life(life) {
    if (life) ++life->holders;
  }

  T* target = nullptr;
  detail::Life* life = nullptr;
};

}  // namespace nutmeg::engine

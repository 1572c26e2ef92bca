#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace nutmeg::engine {

/// The base of a component `T` that the renderer finds without searching the scene.
template <class T>
class Listed : public Component {
 public:
  /// Every live `T`, in the order they came to life.
  static std::span<T* const> Live() { return *listed; }

 protected:
  void OnEnable() override { listed.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(*listed, static_cast<T*>(this)); }

 private:
  static inline ClassWide<std::vector<T*>> listed;
};

}  // namespace nutmeg::engine

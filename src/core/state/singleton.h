#pragma once

#include <typeinfo>

#include "engine/scene/node.h"

namespace nutmeg::core {

/// What every `Singleton` shares.
class SingletonBase : public Component {
 public:
  /// Asks to outlast a change of scene, which only a top-level node may. The game never leaves its
  /// one scene, so all that shows of it is a warning for any other node.
  bool isDontDestroy = false;

 protected:
  static void WarnOfMissing(const std::type_info& type);
  void WarnUnlessTopLevel(const std::type_info& type) const;
};

/// The base of a component `T` of which only the first counts: a later one destroys its own node.
template <class T>
class Singleton : public SingletonBase {
 public:
  static inline ClassWide<Event<>> InstanceSet;

  /// Null, with a warning, when there is none.
  static T* Instance() {
    if (!InstanceExists()) WarnOfMissing(typeid(T));
    return instance.Get();
  }
  static bool InstanceExists() { return instance.Get() != nullptr; }

 protected:
  void OnCreate() override {
    if (InstanceExists()) return node.Destroy();
    instance = static_cast<T*>(this);
    InstanceSet();
    if (isDontDestroy) WarnUnlessTopLevel(typeid(T));
  }
  void OnDestroy() override {
    if (instance.Get() == this) instance = nullptr;
  }

 private:
  static inline ClassWide<Ref<T>> instance;
};

}  // namespace nutmeg::core

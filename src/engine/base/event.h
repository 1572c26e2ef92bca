#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/object.h"

namespace nutmeg::engine {

/// A callback without arguments. An empty one means "none": test it, or call it with `Notify`.
using Action = std::function<void()>;

/// Calls `callback` when there is one.
template <class Signature, class... Args>
void Notify(const std::function<Signature>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

/// Names one listener of one event.
enum class ListenerId : int { None };

/// A list of listeners, called in the order they were added. Each ends with its owner.
///
/// A listener added during a raise waits for the next one; a listener removed during a raise is not
/// called. A listener's exception ends the raise and reaches whoever raised.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  /// `listener` is a method of `owner` or any callable, taking the event's arguments or none.
  template <std::derived_from<Object> Owner, class Listener>
  ListenerId Add(Owner& owner, Listener listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      return Add(owner, std::bind_front(listener, &owner));
    } else if constexpr (std::is_invocable_v<Listener&, Args...>) {
      return Append(owner, std::move(listener));
    } else {
      return Append(owner, [listener = std::move(listener)](Args...) mutable { listener(); });
    }
  }

  /// Removes every listener of `owner`.
  void Remove(const Object& owner) {
    RemoveIf([&](const Entry& entry) { return entry.owner.Get() == &owner; });
  }
  void Remove(ListenerId id) {
    RemoveIf([&](const Entry& entry) { return entry.id == id; });
  }
  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  bool HasListeners() const {
    if (!list) return false;
    for (const auto& entry : list->entries) {
      if (entry->owner) return true;
    }
    return false;
  }

  /// Raises the event.
  void operator()(Args... args) const {
    if (!list) return;
    const Raising raising(list);
    const auto& entries = raising.list->entries;
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
      if (entries[i]->owner) entries[i]->call(args...);
    }
  }

 private:
  struct Entry {
    Ref<Object> owner;
    ListenerId id;
    std::function<void(Args...)> call;
  };

  struct List {
    std::vector<std::unique_ptr<Entry>> entries;
    int raises = 0;
    int lastId = 0;

    void Sweep() {
      if (raises == 0) std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
    }
  };

  /// Keeps the entries in place during a raise, even if a listener destroys the event.
  struct Raising {
    explicit Raising(std::shared_ptr<List> raised) : list(std::move(raised)) { ++list->raises; }
    ~Raising() { --list->raises; }
    std::shared_ptr<List> list;
  };

  ListenerId Append(Object& owner, std::function<void(Args...)> call) {
    if (!list) list = std::make_shared<List>();
    list->Sweep();
    const auto id = static_cast<ListenerId>(++list->lastId);
    list->entries.push_back(std::make_unique<Entry>(owner, id, std::move(call)));
    return id;
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    if (!list) return;
    for (auto& entry : list->entries) {
      if (matches(*entry)) entry->owner = nullptr;
    }
    list->Sweep();
  }

  std::shared_ptr<List> list;
};

}  // namespace nutmeg::engine

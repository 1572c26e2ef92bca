#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace nutmeg::ui {

/// One copy in a list. A copy keeps all that shows under its first child, which a carousel fades
/// and switches off.
struct ItemRect {
  ItemRect(Node& root, Component* component);

  /// The first child of the copy's root, and the canvas group on it.
  Ref<Node> child;
  Ref<CanvasGroup> canvasGroup;
  Ref<Node> transform;
  Ref<Component> component;
};

/// Fills a container with copies of one template, and keeps them in order.
class GameObjectExtend : public Component {
 public:
  /// A node made from a `Template`. It gives the copies' size, and is not one of them.
  Ref<Node> item;
  bool hideItem = true;
  /// The parent of the copies.
  Ref<Node> contentRect;
  std::vector<ItemRect> items;

  int ItemsLength() const { return static_cast<int>(items.size()); }

  /// Inserts a copy of `item` at `index`, or last when that is negative, and returns its `T`.
  template <class T>
  T* Add(int index = -1, bool worldPositionStays = false) {
    if (!item) return nullptr;
    T* added = Add<T>(item, index, *contentRect, worldPositionStays);
    OnItemAdded();
    return added;
  }

  /// The same with any template and parent. A copy without a `T` is added all the same.
  template <class T>
  T* Add(const Node* original, int index, Node& parent, bool worldPositionStays = false) {
    if (!original) return nullptr;
    Node& copy = Copy(*original, parent, worldPositionStays);
    T* component = copy.Get<T>();
    Insert(index, {copy, component});
    return component;
  }

  /// Null when there is no such entry, or its component is not a `T`.
  template <class T>
  T* Get(int index) const {
    return Holds(index) ? dynamic_cast<T*>(items[index].component.Get()) : nullptr;
  }

  template <class T>
  T* Get(const Node& child) const {
    return Get<T>(IndexOf(child));
  }

  /// The entry with that first child, or -1.
  int IndexOf(const Node& child) const { return Find(&ItemRect::child, child); }
  /// The entry with that root, or -1.
  int IndexOfTransform(const Node& transform) const {
    return Find(&ItemRect::transform, transform);
  }

  /// An entry whose copy was destroyed by someone else stays.
  virtual void RemoveChild(int index, bool destroy = true);
  virtual void RemoveAllChildren(bool destroy = true);

 protected:
  void OnCreate() override;
  /// A copy of `item` has joined the list.
  virtual void OnItemAdded() {}

 private:
  bool Holds(int index) const { return index >= 0 && index < ItemsLength(); }
  int Find(Ref<Node> ItemRect::* field, const Node& wanted) const;
  static Node& Copy(const Node& original, Node& parent, bool worldPositionStays);
  void Insert(int index, ItemRect entry);
};

}  // namespace nutmeg::ui

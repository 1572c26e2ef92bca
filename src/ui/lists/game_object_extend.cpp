#include "ui/lists/game_object_extend.h"

namespace nutmeg::ui {

ItemRect::ItemRect(Node& root, Component* component) : transform(root), component(component) {
  if (root.ChildCount() == 0) return;
  child = root.Child(0);
  canvasGroup = child->Get<CanvasGroup>();
}

void GameObjectExtend::OnCreate() {
  if (item) item->SetActive(!hideItem);
}

Node& GameObjectExtend::Copy(const Node& original, Node& parent, bool worldPositionStays) {
  Node& copy = original.Origin().Instantiate(parent);
  if (worldPositionStays) copy.SetPosition(original.Position());
  copy.SetActive(true);
  copy.SetLocalScale(Vec3(1));
  return copy;
}

void GameObjectExtend::Insert(int index, ItemRect entry) {
  if (!Holds(index)) {
    items.push_back(std::move(entry));
    return;
  }
  // Copies that were removed in this frame are still among the siblings, so the index may be off.
  const Node* displaced = items[index].transform;
  const bool isSibling = displaced && displaced->Parent() == entry.transform->Parent();
  entry.transform->SetSiblingIndex(isSibling ? displaced->SiblingIndex() : index);
  items.insert(items.begin() + index, std::move(entry));
}

int GameObjectExtend::Find(Ref<Node> ItemRect::* field, const Node& wanted) const {
  for (int i = 0; i < ItemsLength(); ++i) {
    if ((items[i].*field).Get() == &wanted) return i;
  }
  return -1;
}

void GameObjectExtend::RemoveChild(int index, bool destroy) {
  if (!Holds(index) || !items[index].transform) return;
  Node& copy = *items[index].transform;
  items.erase(items.begin() + index);
  if (destroy) {
    // It lasts until the end of the frame, and must take up no room in the layout meanwhile.
    copy.SetActive(false);
    copy.Destroy();
  }
}

void GameObjectExtend::RemoveAllChildren(bool destroy) {
  for (int index = ItemsLength() - 1; index >= 0; --index) RemoveChild(index, destroy);
}

}  // namespace nutmeg::ui

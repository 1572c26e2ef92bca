/*
 * Saves rebuilding nodes by parking used copies under an inactive shelf node and moving them out
 * again on request. The shelves are found by template in one list shared by all callers. Spawn
 * takes from a shelf and Recycle returns to it, using the node's origin to find the right one.
 */
#include "engine/scene/object_pool.h"

#include "engine/scene/scene.h"

namespace nutmeg::engine {
namespace {

/// The waiting copies of a template are the children of its shelf, which is never active.
struct Pool {
  Template original;
  Ref<Node> shelf;
};

ClassWide<std::vector<Pool>> pools;

Node* FindShelf(const Template& original) {
  for (const Pool& pool : pools) {
    if (pool.original == original) return pool.shelf;
  }
  return nullptr;
}

}  // namespace

void ObjectPool::Create(const Template& original, int count) {
  if (FindShelf(original)) return;
  Node& shelf = Scene::Root().AddChild("Pool of " + original.Name());
  // Switched off before the copies are built, so that none of them is ever active while it waits.
  shelf.SetActive(false);
  for (int i = 0; i < count; ++i) original.Instantiate(shelf);
  pools.push_back({original, shelf});
}

Node& ObjectPool::Spawn(const Template& original, Node& parent, Vec3 localPosition) {
  Create(original, 1);
  Node& shelf = *FindShelf(original);
  // A doomed copy can still hang on the shelf until it is removed, and must not be handed out.
  const auto waiting = std::find_if(shelf.Children().begin(), shelf.Children().end(),
                                    [](const auto& copy) { return !copy->IsDoomed(); });
  Node& node = waiting == shelf.Children().end() ? original.Instantiate(shelf) : **waiting;
  // Stays off during the move, so that it becomes active only once its parent, position and
  // rotation are final.
  node.SetActive(false);
  node.SetParent(parent);
  node.SetLocalPosition(localPosition);
  node.SetLocalEuler(Vec3(0));
  node.SetActive(true);
  return node;
}

void ObjectPool::Recycle(Node& node) {
  Node* shelf = FindShelf(node.Origin());
  if (!shelf) {
    node.Destroy();
  } else if (node.Parent() != shelf) {
    node.SetParent(*shelf);
    node.SetActive(false);
  }
}

int ObjectPool::CountWaiting(const Template& original) {
  const Node* shelf = FindShelf(original);
  return shelf ? shelf->ChildCount() : 0;
}

}  // namespace nutmeg::engine

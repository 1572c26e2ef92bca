/*
 * Calls the hooks of components in scene order and removes doomed nodes. OrderUnder keeps lists
 * for one root at a time and has Collect refill them when the tree was marked as changed or
 * another root is asked for. The start, update and late update steps walk these lists. A hook that
 * changes the tree only sets a flag, so the list being walked stays intact until the next step
 * asks for it.
 */
#include "engine/scene/scene.h"

#include "engine/app/app.h"

namespace nutmeg::engine {
namespace {

// Starts as true so that the first request builds the lists.
ClassWide<bool> orderChanged{true};

Node* FindActive(const Node& top, std::string Node::* field, std::string_view value) {
  for (const auto& child : top.Children()) {
    // An inactive node hides its whole subtree from the search.
    if (!child->IsActive()) continue;
    if (*child.*field == value) return child.get();
    if (Node* found = FindActive(*child, field, value)) return found;
  }
  return nullptr;
}

/// Calls those of `components` that are still live when their turn comes.
template <class Call>
void CallLive(const std::vector<Component*>& components, Call call) {
  for (Component* component : components) {
    if (component->IsLive()) Guarded([&] { call(*component); }, component->node.name);
  }
}

}  // namespace

Scene::Scene() : root(new Node("Scene")), coverRoot(new Node("Cover")) {}

Node& Scene::Root() { return *App::Current().GetScene().root; }

Node& Scene::CoverRoot() { return *App::Current().GetScene().coverRoot; }

Node& Scene::FrontRoot() { return App::Current().IsCovered() ? CoverRoot() : Root(); }

Node* Scene::Find(std::string_view name) { return FindActive(Root(), &Node::name, name); }

Node* Scene::FindWithTag(std::string_view tag) { return FindActive(Root(), &Node::tag, tag); }

bool Scene::Send(std::string_view nodeName, std::string_view message, std::string_view text) {
  Node* node = Find(nodeName);
  if (!node) return false;
  // By index, with the size read again each turn, since OnMessage may add components and move the
  // vector's storage.
  for (std::size_t i = 0; i < node->components.size(); ++i) {
    Guarded([&] { node->components[i]->OnMessage(message, text); }, nodeName);
  }
  return true;
}

void Scene::MarkOrderChanged() { orderChanged = true; }

const Scene::Order& Scene::OrderUnder(const Node& top) {
  // The flag is cleared before collecting, whichever of the two reasons led here, so a change made
  // later asks for a new rebuild.
  if (std::exchange(*orderChanged, false) || order.root != &top) {
    order.root = &top;
    for (auto* list : {&order.all, &order.unstarted, &order.updating, &order.lateUpdating}) {
      list->clear();
    }
    Collect(top);
  }
  return order;
}

void Scene::Collect(const Node& node) {
  if (!node.IsActiveInScene()) return;
  for (const auto& component : node.components) {
    if (!component->live) continue;
    order.all.push_back(component.get());
    if (!component->started) order.unstarted.push_back(component.get());
    if (component->hasUpdate) order.updating.push_back(component.get());
    if (component->hasLateUpdate) order.lateUpdating.push_back(component.get());
  }
  for (const auto& child : node.children) Collect(*child);
}

// What a first-frame call brings to life has its own first frame straight away.
void Scene::StartComponents(const Node& top) {
  while (!OrderUnder(top).unstarted.empty()) {
    CallLive(order.unstarted, [](Component& component) {
      // Set before the hook runs, so that a rebuild caused by the hook does not list this
      // component again.
      component.started = true;
      component.OnFirstFrame();
    });
    // Without a change to the tree OrderUnder returns the same list, and the loop would never end
    // if it were still filled.
    order.unstarted.clear();
  }
}

void Scene::UpdateComponents(const Node& top) {
  CallLive(OrderUnder(top).updating, [](Component& component) { component.OnUpdate(); });
}

void Scene::LateUpdateComponents(const Node& top) {
  CallLive(OrderUnder(top).lateUpdating, [](Component& component) {
    // A component added during OnUpdate is already in the rebuilt list but has not had its first
    // frame, so it waits.
    if (component.started) component.OnLateUpdate();
  });
}

void Scene::AnnouncePause(bool paused) {
  // A copy, so both rounds reach the same components even if a hook leads to a rebuild in between.
  const std::vector<Component*> components = OrderUnder(*root).all;
  CallLive(components, [&](Component& component) { component.OnApplicationFocus(!paused); });
  CallLive(components, [&](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::AnnounceQuit() {
  const std::vector<Component*> components = OrderUnder(*root).all;
  CallLive(components, [](Component& component) { component.OnApplicationQuit(); });
}

void Scene::DestroyDoomed() {
  // By index: a hook may doom more.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    Node* node = doomed[i];
    if (!node) continue;
    node->SetHeld(true);
    node->AnnounceDestruction();
    // Freed only after the announcement, so the hooks still find the node in its place in the
    // tree.
    node->Detach().reset();
  }
  doomed.clear();
}

void Scene::Clear() {
  for (Node* top : {coverRoot.get(), root.get()}) top->SetHeld(true);
  // Both trees are told before either is taken apart, so a hook in one can still reach nodes in
  // the other.
  for (Node* top : {coverRoot.get(), root.get()}) top->AnnounceDestruction();
  for (Node* top : {coverRoot.get(), root.get()}) {
    while (!top->children.empty()) top->children.back()->Detach().reset();
    top->components.clear();
  }
}

}  // namespace nutmeg::engine

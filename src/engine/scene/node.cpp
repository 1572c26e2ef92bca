/*
 * Maintains the tree of nodes and tells components when their activity changes. Changes to a
 * node's switch, hold or parent end in `RefreshActivity`, which first updates the flags of the
 * branch and then syncs the affected components. `Destroy` only queues the node with the scene.
 * Moves go through `Detach`, which hands over ownership and marks the scene order as changed.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/app/app.h"
#include "engine/scene/scene.h"

namespace nutmeg::engine {
namespace {

Node* receiver = nullptr;

}  // namespace

Node::~Node() {
  Expire();
  for (const auto& component : components) component->Expire();
  children.clear();
  // Components go from last to first, each leaving the list before its destructor runs, so that a
  // destructor does not find itself there.
  while (!components.empty()) {
    const auto last = std::move(components.back());
    components.pop_back();
  }
}

void Node::SetParent(Node& newParent, bool keepWorldPose) {
  if (!parent || newParent.IsWithin(*this)) {
    throw std::invalid_argument("The node '" + name + "' cannot go under '" + newParent.name +
                                "'.");
  }
  // The world pose follows from the parent, so it is read before the parent changes.
  const Vec3 worldPosition = Position();
  const Quat worldRotation = Rotation();
  newParent.children.push_back(Detach());
  parent = &newParent;
  Invalidate();
  if (keepWorldPose) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
  }
  RefreshActivity();
}

Node& Node::AddChild(std::string childName) {
  Node& child = *children.emplace_back(new Node(std::move(childName)));
  child.parent = this;
  child.layer = layer;
  child.activeInScene = activeInScene;
  return child;
}

int Node::SiblingIndex() const {
  int index = 0;
  while (parent && parent->children[index].get() != this) ++index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  auto self = Detach();
  // The node is already out of the list, so the count is that of its siblings: with three of them,
  // index 9 becomes 3, the end.
  const int place = std::clamp(index, 0, parent->ChildCount());
  parent->children.insert(parent->children.begin() + place, std::move(self));
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view descendantName) const {
  for (const auto& child : children) {
    if (child->name == descendantName) return child.get();
    if (Node* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

void Node::Destroy() {
  // A root cannot be destroyed this way, and a second call does not queue the node twice.
  if (!parent || std::exchange(doomed, true)) return;
  App::Current().GetScene().doomed.emplace_back(this);
}

void Node::SetActive(bool value) {
  active = value;
  RefreshActivity();
}

void Node::SetReceiver() { receiver = this; }

Node& Node::TakeReceiver() {
  if (!receiver) throw std::logic_error("A component is made by Node::Add.");
  // Cleared as it is taken. The base constructor runs before the subclass's own members and body,
  // so those may call `Add` themselves.
  return *std::exchange(receiver, nullptr);
}

void Node::Adopt(Component* component, bool hasUpdate, bool hasLateUpdate) {
  components.emplace_back(component);
  component->hasUpdate = hasUpdate;
  component->hasLateUpdate = hasLateUpdate;
  // Comes last, since the hooks it calls may look the component up on the node.
  component->Sync();
}

void Node::SetHeld(bool value) {
  held = value;
  RefreshActivity();
}

// All flags change before any hook runs, and the hooks may do anything to the tree, this included:
// so the components are listed first, on a stack that nested calls share.
void Node::RefreshActivity() {
  std::vector<Component*>& affected = App::Current().GetScene().affected;
  const std::size_t first = affected.size();
  SpreadActivity(affected);
  // Goes by index because nested calls may grow the vector and move its elements.
  for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Sync();
  affected.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool value = active && !held && (!parent || parent->activeInScene);
  // Where the value stays the same, nothing below can change either. A child that is switched off
  // stays inactive when its parent comes on, and its branch is skipped.
  if (std::exchange(activeInScene, value) == value) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::AnnounceDestruction() {
  // Goes by index, and asks for the size each time, because `OnDestroy` may add components.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.created) Guarded([&] { component.OnDestroy(); }, name);
  }
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->AnnounceDestruction();
}

// Needs a parent. `parent` still points to the old one afterwards, so the caller must put the node
// back there or set a new one.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent->children.erase(place);
  Scene::MarkOrderChanged();
  return self;
}

}  // namespace nutmeg::engine

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace nutmeg::engine {

/// The tree of nodes. Scene order is depth first: a node's components, then its children.
class Scene {
 public:
  Scene();

  /// The game hangs here.
  static Node& Root();
  /// What covers the game hangs here; see `App::Cover`.
  static Node& CoverRoot();
  /// The root that gets input: the cover's while there is one.
  static Node& FrontRoot();

  /// The first active node of the game with that name or tag, or null.
  static Node* Find(std::string_view name);
  static Node* FindWithTag(std::string_view tag);
  /// Calls `OnMessage` on every component of `Find(nodeName)`. False when there is no such node.
  static bool Send(std::string_view nodeName, std::string_view message, std::string_view text);

 private:
  friend class App;
  friend class Component;
  friend class Node;

  /// The live components under one root, in scene order, by the calls they take.
  struct Order {
    const Node* root = nullptr;
    std::vector<Component*> all, unstarted, updating, lateUpdating;
  };

  static void MarkOrderChanged();
  const Order& OrderUnder(const Node& top);
  void Collect(const Node& node);

  void StartComponents(const Node& top);
  void UpdateComponents(const Node& top);
  void LateUpdateComponents(const Node& top);
  void AnnouncePause(bool paused);
  void AnnounceQuit();
  void DestroyDoomed();
  void Clear();

  std::unique_ptr<Node> root;
  std::unique_ptr<Node> coverRoot;
  Order order;
  std::vector<Ref<Node>> doomed;
  std::vector<Component*> affected;
};

}  // namespace nutmeg::engine

/*
 * Builds nodes from templates by running a shared recipe on a fresh child, which is held until the
 * recipe is done.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/node.h"

namespace nutmeg::engine {

Template::Template(std::string name, Recipe recipe)
    : shared(std::make_shared<const Shared>(std::move(name), std::move(recipe))) {}

const std::string& Template::Name() const {
  static const std::string none;
  return shared ? shared->name : none;
}

Node& Template::Instantiate(Node& parent) const {
  if (!shared) throw std::invalid_argument("An empty template has no copies.");
  Node& node = parent.AddChild(shared->name);
  node.origin = *this;
  node.SetHeld(true);
  try {
    // Run through the node's own copy of the template, which keeps the recipe alive even if the
    // recipe replaces the template it was called on.
    node.origin.shared->recipe(node);
  } catch (...) {
    node.Destroy();
    throw;
  }
  node.SetHeld(false);
  return node;
}

}  // namespace nutmeg::engine

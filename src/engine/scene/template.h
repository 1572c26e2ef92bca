#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/base.h"

namespace nutmeg::engine {

class Node;

/// The recipe for a node and all that hangs on it; each copy is built by running it again. Cheap to
/// copy and to compare, and may be empty. What the recipe captures must last as long as the
/// template: capture values and `Ref`s, not references.
class Template {
 public:
  using Recipe = std::function<void(Node&)>;

  Template() = default;
  Template(std::string name, Recipe recipe);

  explicit operator bool() const { return shared != nullptr; }
  bool operator==(const Template&) const = default;
  /// The name of every copy. Empty for an empty template.
  const std::string& Name() const;

  /// Builds a copy as the last child of `parent`. Its components get their first calls when it is
  /// whole. Throws when the template is empty.
  Node& Instantiate(Node& parent) const;

 private:
  struct Shared {
    std::string name;
    Recipe recipe;
  };

  std::shared_ptr<const Shared> shared;
};

}  // namespace nutmeg::engine

/*
 * Finds texts and controls by walking the active nodes below the scene's front root.
 * `PointToPress` tells whether a control can be reached, and a hit test tells which one lies at a
 * point. The nodes returned belong to the scene, so use them before running another frame, which
 * may destroy them.
 */
#include "driver/screen_reader.h"

#include <algorithm>

#include "driver/driver.h"
#include "engine/base/stable_sort.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace nutmeg::driver {
namespace {

/// The active nodes at and below `top` with a live `T`, in scene order.
template <class T>
std::vector<const Node*> NodesWith(const Node& top) {
  std::vector<const Node*> found;
  const auto visit = [&](const auto& self, const Node& node) -> void {
    // An inactive node ends its whole branch.
    if (!node.IsActiveInScene()) return;
    if (node.GetLive<T>()) found.push_back(&node);
    for (const auto& child : node.Children()) self(self, *child);
  };
  visit(visit, top);
  return found;
}

// Starts with the node itself and climbs to the nearest one that takes presses. Null in gives null
// out.
const Node* ControlOf(const Node* node) {
  while (node && !node->GetLive<PressHandler>()) node = node->Parent();
  return node;
}

std::string TextOf(const Node& label) { return Trim(label.GetLive<Text>()->PlainText()); }

bool ReadsAlike(const std::string& a, const std::string& b) { return ToLower(a) == ToLower(b); }

}  // namespace

std::vector<std::string> TextsOnScreen() {
  std::vector<std::string> texts;
  for (const Node* label : NodesWith<Text>(Scene::FrontRoot())) {
    // Fully transparent labels are left out, as a player cannot see them.
    if (label->GetLive<Text>()->color.a <= 0 || !IsOnScreen(*label)) continue;
    if (std::string text = TextOf(*label); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<const Node*> ControlsOnScreen() {
  std::vector<const Node*> controls = NodesWith<PressHandler>(Scene::FrontRoot());
  std::erase_if(controls, [](const Node* control) { return !PointToPress(*control); });
  return controls;
}

const Node* ControlAt(Vec2 point) { return ControlOf(HitTest(point)); }

bool IsCalled(const Node& control, const std::string& nameOrText) {
  const auto labels = NodesWith<Text>(control);
  return ReadsAlike(control.name, nameOrText) ||
         std::any_of(labels.begin(), labels.end(), [&](const Node* label) {
           // A label counts for its nearest control only: the text of a button inside a larger
           // control does not name the larger one.
           return ControlOf(label) == &control && ReadsAlike(TextOf(*label), nameOrText);
         });
}

Vec2 PointOfControl(const std::string& nameOrText) {
  // Starts from all the controls, reachable or not, so that the error can tell a covered one from
  // a missing one.
  std::vector<const Node*> controls = NodesWith<PressHandler>(Scene::FrontRoot());
  std::erase_if(controls, [&](const Node* control) { return !IsCalled(*control, nameOrText); });
  // False sorts before true, so exact names come first. The stable sort keeps scene order within
  // each group.
  StableSortBy(controls, [&](const Node* control) { return control->name != nameOrText; });
  bool isCovered = false;
  for (const Node* control : controls) {
    if (const auto point = PointToPress(*control)) return *point;
    isCovered |= IsOnScreen(*control);
  }
  throw Failure(isCovered ? "The control \"" + nameOrText + "\" is covered"
                          : "No control \"" + nameOrText + "\" is on screen");
}

}  // namespace nutmeg::driver

#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

// What a player can see and reach. Under a cover, that is the cover alone. A control is any node
// that takes presses.
namespace nutmeg::driver {

/// Without their tags, in scene order.
std::vector<std::string> TextsOnScreen();
/// The controls that a press can reach, in scene order.
std::vector<const Node*> ControlsOnScreen();

/// The control that a press at that screen point goes to, or null.
const Node* ControlAt(Vec2 point);
/// Whether that is the control's name, or a text on it, whatever the case of the letters.
bool IsCalled(const Node& control, const std::string& nameOrText);
/// Where to press the first reachable control so called; a name counts before a text. Throws
/// `Failure` when there is none.
Vec2 PointOfControl(const std::string& nameOrText);

}  // namespace nutmeg::driver

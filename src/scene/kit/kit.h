#pragma once

// The theme and the widgets that every screen is made of; docs/ui.md shows them at work.
// Call them from within a template's recipe, where components start only once all is in place.

#include "scene/kit/basics.h"
#include "scene/kit/behaviours.h"
#include "scene/kit/buttons.h"
#include "scene/kit/controls.h"
#include "scene/kit/lists.h"
#include "scene/kit/panels.h"

#pragma once

#include "scene/kit/widget.h"
#include "ui/panels/ui_animation.h"

namespace nutmeg::scene {

/// The title picture, which is up from the very first frame.
ui::UIAnimation& BuildSplashScreen(Parent uiRoot);

}  // namespace nutmeg::scene

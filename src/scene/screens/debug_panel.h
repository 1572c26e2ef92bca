#pragma once

#include "scene/kit/panels.h"
#include "scene/wiring/managers.h"

namespace nutmeg::services {
class AdsManager;
}

namespace nutmeg::scene {

class PlayField;

/// The developers' popup: the in-app log and sharing it, auto-play, the frame-rate display, the
/// commands that unlock everything and check the content, ad tests and the remote values. The
/// frame rate shows over the pitch while its switch and the debug mode are both on.
ui::UIAnimation& BuildDebugPanel(Parent uiRoot, const Managers& managers, PlayField& field,
                                 services::AdsManager& ads);

}  // namespace nutmeg::scene

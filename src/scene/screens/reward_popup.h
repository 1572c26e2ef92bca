#pragma once

#include "scene/kit/widget.h"
#include "screens/rewards/popup_reward.h"

namespace nutmeg::scene {

/// The gift that shakes, bursts and reveals its reward. Its buttons are "OpenGift",
/// "OpenGiftByVideo" and "UseReward".
screens::PopupReward& BuildRewardPopup(Parent uiRoot);

}  // namespace nutmeg::scene

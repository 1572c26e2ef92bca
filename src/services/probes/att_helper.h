#pragma once

#include "engine/scene/component.h"

namespace nutmeg::services {

/// The tracking-consent step at the start of the launch. There is no consent dialog: the step lets
/// one frame pass.
class ATTHelper final : public Component {
 public:
  static Routine DoInit();
};

}  // namespace nutmeg::services

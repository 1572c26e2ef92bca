/*
 * Stores a new state before announcing it, and ignores a repeat of the current one.
 */
#include "core/objects/object_base.h"

namespace nutmeg::core {

void ObjectBase::SetState(ObjectState value) {
  if (value == state) return;
  state = value;
  OnStateChanged(value);
  Handle_StateChanged(state);
}

}  // namespace nutmeg::core

#include "scene/field/model_slot.h"

#include "engine/anim/animator.h"

namespace nutmeg::scene::field {

void ModelSlot::Show(const Template& model) {
  if (!model || (shown && shown->name == model.Name())) return;
  if (shown) {
    shown->SetActive(false);
    shown->Destroy();
  }
  shown = model.Instantiate(node);
  // The old one stays until the end of the frame, and the animator takes the first of each name.
  shown->SetSiblingIndex(0);
  if (auto* animator = node.Get<Animator>()) animator->Rebind();
}

}  // namespace nutmeg::scene::field

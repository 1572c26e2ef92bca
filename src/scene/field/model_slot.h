#pragma once

#include "data/catalogue/item_datas.h"
#include "engine/scene/node.h"

namespace nutmeg::scene::field {

/// Holds one copy of a template as a child of its node, under the animator there, if any.
class ModelSlot final : public Component {
 public:
  /// In place of the one before. Nothing for an empty template, or for the one that is shown.
  void Show(const Template& model);

  /// From now on shows each item that the catalogue of `Item` announces.
  template <class Item>
  void Follow() {
    data::ItemDatas<Item>::OnChanged.Add(*this, [this](const auto& item, const auto& /*unlocked*/) {
      if (item) Show(item->gameObject);
    });
  }

 private:
  Ref<Node> shown;
};

}  // namespace nutmeg::scene::field

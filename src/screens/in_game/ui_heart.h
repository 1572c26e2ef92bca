#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace nutmeg::screens {

/// The lives left in a run; losing the last one ends it. The static operations need the instance.
class UIHeart final : public Component {
 public:
  /// One for each heart, shown while that heart is left.
  std::vector<Ref<Node>> heartImgs;
  /// The places of the hearts. A run that starts with a single heart shows none.
  std::vector<Ref<Node>> heartObjs;

  static inline ClassWide<Ref<UIHeart>> instance;

  static int Heart() { return instance->heart; }
  /// Does nothing while a run is ending or over.
  static void SetHeart(int value);
  /// The hearts of a new run, and of a continued one.
  static void DoInit();
  static void DoReborn();

  void Add(int value) { SetHeart(Heart() + value); }

 private:
  void OnCreate() override { instance = this; }

  int heart = 0;
};

}  // namespace nutmeg::screens

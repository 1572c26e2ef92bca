#pragma once

#include "gameplay/effects/particle_lock_at.h"
#include "ui/controls/ui_text_number.h"

namespace nutmeg::screens {

/// The one way in which the screens credit and debit coins, which the player sees as diamonds. It
/// keeps the counter on screen in step with the profile.
class CoinManager final : public Component {
 public:
  Ref<ui::UITextNumber> number;
  Ref<gameplay::ParticleLockAt> particle;
  /// Where the particles fly when the caller names no target.
  Ref<Node> defaultTarget;

  static inline ClassWide<Ref<CoinManager>> instance;

  // Null without a counter.
  static ui::UITextNumber* Number() { return instance ? instance->number.Get() : nullptr; }
  static gameplay::ParticleLockAt* Particle() {
    return instance ? instance->particle.Get() : nullptr;
  }

  /// The profile's balance; 0 before it is loaded.
  static int TotalCoin();
  static void SetTotalCoin(int value);

  /// Credits `numb`, or debits when it is negative. A credit from `fromTrans` sends particles
  /// flying. A debit beyond the balance changes nothing, and a credit stops at what an int holds.
  static void Add(int numb, const Node* fromTrans = nullptr, Node* toTrans = nullptr);
  /// For a button.
  void Test(int numb) { Add(numb); }

 private:
  void OnCreate() override;
};

}  // namespace nutmeg::screens

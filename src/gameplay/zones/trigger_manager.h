#pragma once

#include "gameplay/zones/ignite.h"

namespace nutmeg::gameplay {

/// The hub of the zones: an event for each kind of zone being entered or left.
class TriggerManager : public Component {
 public:
  /// With the zone's owner, and the node that entered or left.
  using ZoneEvent = Event<core::ObjectBase&, Node&>;

  static inline ClassWide<Ref<TriggerManager>> instance;
  static inline ClassWide<ZoneEvent> OnPlayerPreActionEnter, OnPlayerPreActionExit,
      OnPlayerWaitActionEnter, OnPlayerWaitActionExit, OnHitBoxWaitActionEnter;

  static void ExecuteEnter(Ignite* current, Node& target);
  static void ExecuteExit(Ignite* current, Node& target);

 protected:
  void OnCreate() override { instance = this; }
};

}  // namespace nutmeg::gameplay

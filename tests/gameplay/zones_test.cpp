/*
 * Carries a tagged target through box zones by hand and compares the events they raise, written
 * down as words in one string, with the expected order. MakeZone builds an owner with a Trigger
 * and a zone in a child node, MoveTo places the target and updates that owner, and the update is
 * what makes the zone look. The string is cleared for each new zone, but not between passes
 * through the same one.
 */
#include <gmock/gmock.h>

#include "gameplay/zones/trigger.h"
#include "gameplay/zones/trigger_manager.h"
#include "support/engine_test.h"

namespace nutmeg::gameplay {
namespace {

// The zone's own events write "in" and "out"; the events shared by a kind of zone write its name
// with a plus or a minus.
class Zones : public test::EngineTest {
 protected:
  Zones() {
    target.tag = "Target";
    const auto record = [this](TriggerManager::ZoneEvent& event, const char* name) {
      event.Add(target, [this, name](core::ObjectBase& from, Node& by) {
        // A shared event leaves its mark only if it names the current owner and this target, so
        // wrong arguments show up as missing text.
        if (&from == owner && &by == &target) heard += name;
      });
    };
    record(TriggerManager::OnPlayerPreActionEnter, "pre+ ");
    record(TriggerManager::OnPlayerPreActionExit, "pre- ");
    record(TriggerManager::OnPlayerWaitActionEnter, "wait+ ");
    record(TriggerManager::OnPlayerWaitActionExit, "wait- ");
    record(TriggerManager::OnHitBoxWaitActionEnter, "hit+ ");
  }

  /// A box of 2 units about the origin.
  template <class Kind>
  Ignite& MakeZone() {
    // Zones made earlier stay in the scene, but owner now points to the new one, so MoveTo no
    // longer updates them.
    heard.clear();
    return *Build([this](Node& node) {
              owner = node.Add<core::ObjectBase>();
              owner->isActive = true;
              node.Add<Trigger>();
              auto& zone = node.AddChild("Zone").Add<Kind>();
              zone.targetTag = "Target";
              zone.SetSize(2, 2, 2);
              zone.OnEnter.Add(zone, [this] { heard += "in "; });
              zone.OnExit.Add(zone, [this] { heard += "out "; });
            }).template GetInChildren<Ignite>();
  }
  void MoveTo(Vec3 position) {
    target.SetPosition(position);
    owner->DoUpdate(0, 0);
  }
  void PassThrough() {
    // The box reaches from -1 to 1, so the stops are outside, inside, inside again and outside.
    // The repeated 0 shows that staying raises no second event.
    for (const float x : {-5, 0, 0, 5}) MoveTo({x, 0, 0});
  }

  Node& target = Scene::Root().AddChild("Target");
  Ref<core::ObjectBase> owner;
  std::string heard;
};

TEST_F(Zones, OverlapOnTheirTwoAxesEdgesIncluded) {
  using enum ColliderAxis;
  // The offset of 3 moves the box to z from 2 to 4, so z = 4 is just inside and 1.99 just outside.
  // An XY zone ignores the z of 99, an XZ zone the y of 99, and a width of -1 accepts even an x of
  // 99.
  const struct {
    ColliderAxis axis;
    float width;
    Vec3 position;
    bool inside;
  } cases[] = {{XY, 2, {1, -1, 99}, true},    {XY, 2, {1.01f, 0, 0}, false},
               {XY, 2, {0, 1.01f, 0}, false}, {XZ, 2, {-1, 99, 4}, true},
               {XZ, 2, {0, 0, 1.99f}, false}, {XZ, -1, {99, 0, 2}, true}};
  for (const auto& each : cases) {
    Ignite& zone = MakeZone<IgniteGarbage>();
    zone.axisCollider = each.axis;
    zone.SetSizeX(each.width);
    zone.SetOffsetZ(3);
    MoveTo(each.position);
    EXPECT_EQ(zone.State(), each.inside ? ColliderState::Stay : ColliderState::None)
        << testing::PrintToString(each.position);
  }
}

TEST_F(Zones, RaiseTheirOwnEventsAndThenThoseOfTheirKind) {
  const auto passingThrough = [this](Ignite&) {
    PassThrough();
    return heard;
  };
  EXPECT_EQ(passingThrough(MakeZone<IgnitePlayerPreAction>()), "in pre+ out pre- ");
  EXPECT_EQ(passingThrough(MakeZone<IgnitePlayerWaitAction>()), "in wait+ out wait- ");
  // No listener is set for a hit box exit, so its way out shows the zone's own event alone.
  EXPECT_EQ(passingThrough(MakeZone<IgniteEnterHitBox>()), "in hit+ out ");
  EXPECT_EQ(passingThrough(MakeZone<IgniteGarbage>()), "in out ");
}

TEST_F(Zones, ActOnceForEachUseAndOnlyForAnActiveOwner) {
  Ignite& zone = MakeZone<IgniteGarbage>();
  owner->isActive = false;
  PassThrough();
  EXPECT_EQ(heard, "");

  owner->isActive = true;
  // The passes made while the owner was inactive have not used the zone up: the first pass now
  // counts, and the second adds nothing.
  PassThrough();
  PassThrough();
  EXPECT_EQ(heard, "in out ");

  // Switching the node off and on makes the zone ready for another use. With onlyOneExit off, the
  // two passes add "in out" and then a further "out": entering still counts once, leaving both
  // times.
  zone.node.SetActive(false);
  zone.node.SetActive(true);
  zone.onlyOneExit = false;
  PassThrough();
  PassThrough();
  EXPECT_EQ(heard, "in out in out out ");
}

TEST_F(Zones, ReportABadSetUpAndSurviveTheirTarget) {
  host.keepLog = true;
  // One exception for each of the four faulty set-ups: a zone without a tag, a tag that nobody
  // has, a Trigger without an owner component, and one with an owner but no zone.
  expectedExceptions = 4;
  Make<IgniteGarbage>();
  Make<IgniteGarbage>([](Ignite& zone) { zone.targetTag = "Nobody"; });
  Make<Trigger>();
  Make<Trigger>([](Trigger& trigger) { trigger.node.Add<core::ObjectBase>(); });
  for (const char* message :
       {"Target Tag cannot be null or empty!", "Cannot find GameObject with tag 'Nobody'!",
        "Please add any component component..", "Please add any ignite component.."}) {
    EXPECT_EQ(Logged(message), 1) << message;
  }

  MakeZone<IgniteGarbage>();
  // The tag already belongs to the target that the zone above uses, and adding it once more is
  // refused.
  EXPECT_THROW(Trigger::AddTargetWithTag("Target", target), std::invalid_argument);
  target.Destroy();
  Step();
  // The zone has outlived its target; updating its owner must log one line instead of raising a
  // fifth exception.
  owner->DoUpdate(0, 0);
  EXPECT_EQ(Logged("aaaaaa"), 1);
}

}  // namespace
}  // namespace nutmeg::gameplay

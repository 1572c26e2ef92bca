/*
 * Plays random pranks on the game until the time is up, with a random rest after each. All choices
 * come from `driver.chance`, so they follow from the driver's seed and what the game shows.
 * Presses are first checked against the control under them, so that none lands on one called
 * "Quit".
 */
#include "driver/monkey.h"

#include "driver/screen_reader.h"
#include "engine/ui/pointer.h"

namespace nutmeg::driver {
namespace {

/// Seconds between two pranks, at most.
constexpr float longestRest = 0.4f;
constexpr int longestDragFrames = 30;

Vec2 AnyPoint(Driver& driver) {
  // Braces fix the order of the draws, x before y.
  return Vec2{driver.chance.Value(), driver.chance.Value()} * Vec2(driver.host.screenSize);
}

/// Returns whether it did.
bool PressUnlessQuitting(Driver& driver, Vec2 point) {
  const Node* control = ControlAt(point);
  if (control && IsCalled(*control, "Quit")) return false;
  driver.Down(point);
  return true;
}

void TapAnywhere(Driver& driver) {
  if (PressUnlessQuitting(driver, AnyPoint(driver))) driver.Up();
}

void TapAControl(Driver& driver) {
  const auto controls = ControlsOnScreen();
  if (controls.empty()) return;
  const Node& control = *controls[driver.chance.Range(0, static_cast<int>(controls.size()))];
  // The point is there: `ControlsOnScreen` keeps only controls that have one, and no frame has run
  // since.
  if (PressUnlessQuitting(driver, *PointToPress(control))) driver.Up();
}

void DragAnywhere(Driver& driver) {
  if (!PressUnlessQuitting(driver, AnyPoint(driver))) return;
  const Vec2 to = AnyPoint(driver);
  driver.MoveOver(to, driver.chance.Range(1, longestDragFrames));
  driver.Up();
}

void PressBack(Driver& driver) { driver.Back(); }

void LeaveAndReturn(Driver& driver) {
  driver.SetBackground(true);
  driver.Wait(driver.chance.Range(0.f, longestRest));
  driver.SetBackground(false);
}

void FlipNetwork(Driver& driver) {
  // Any kind of connection counts as on, but switching on gives `LocalNetwork`, so two flips may
  // not restore the first value.
  driver.SetNetwork(driver.host.network == Reachability::NotReachable);
}

struct Prank {
  int percent;
  void (*play)(Driver&);
};

// The percentages add up to 100, so a draw from 0 to 99 finds a prank. A draw of 70 goes to 25,
// then 5, then -15, which picks `DragAnywhere`.
constexpr Prank pranks[] = {{45, TapAControl}, {20, TapAnywhere},   {20, DragAnywhere},
                            {9, PressBack},    {3, LeaveAndReturn}, {3, FlipNetwork}};

void PlayAPrank(Driver& driver) {
  int draw = driver.chance.Range(0, 100);
  for (const Prank& prank : pranks) {
    if ((draw -= prank.percent) < 0) return prank.play(driver);
  }
}

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
  const Reachability network = driver.host.network;
  const double end = driver.Elapsed() + seconds;
  driver.SetBackground(false);
  while (driver.Elapsed() < end && !driver.HasQuit()) {
    PlayAPrank(driver);
    // Keeps the loop moving when a prank ran no frame and the rest rounds to none.
    driver.Step();
    // A long prank may overrun the end. The time left is then negative, and `Wait` runs nothing.
    driver.Wait(std::min<double>(driver.chance.Range(0.f, longestRest), end - driver.Elapsed()));
  }
  driver.host.network = network;
}

}  // namespace nutmeg::driver

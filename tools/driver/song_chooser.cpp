#include "driver/song_chooser.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "screens/songs/popup_stage.h"
#include "screens/songs/stage_ui.h"
#include "ui/lists/ui_scroll_snap_vertical.h"

namespace nutmeg::driver {
namespace {

using screens::PopupStage;
using screens::StageUI;

constexpr int attempts = 30;
/// Seconds to wait for the list to come to rest.
constexpr double settleTime = 8;
/// Seconds for which a row may be out of reach, as a panel passes.
constexpr double reachTime = 2;
/// Frames of a drag, and of holding still before letting go, so that the list does not fling.
constexpr int dragFrames = 24;
constexpr int holdFrames = 8;
/// The longest drag, as a share of the screen's height.
constexpr float longestDrag = 0.3f;
/// Pixels per second below which the list counts as still.
constexpr float stillSpeed = 1;

std::string Describe(const std::string& id) {
  return id.empty() ? std::string("the empty slot") : "the song \"" + id + "\"";
}

bool IsStill(const ui::UIScrollSnapVertical& carousel) {
  return !carousel.isChanging && glm::length(carousel.scrollRect->velocity) < stillSpeed;
}

PopupStage& VisibleList() {
  PopupStage* list = PopupStage::instance;
  if (!list || !list->scrollView || !list->scrollView->node.IsActiveInScene()) {
    throw Failure("The song list is not on screen");
  }
  return *list;
}

StageUI& RowOf(const PopupStage& list, const std::string& id) {
  StageUI* row = list.RowOf(id);
  if (!row) throw Failure("The song list shows no row for " + Describe(id));
  return *row;
}

/// Screen points from the lower left.
Vec2 ScreenPointOf(const Node& node) {
  const Canvas* canvas = node.GetInParents<Canvas>();
  if (!canvas) throw Failure("The song list is not on a canvas");
  return canvas->WorldToScreen(node.Position());
}

void DragTowards(Driver& driver, const PopupStage& list, const StageUI& row) {
  const Vec2 centre = ScreenPointOf(*list.scrollView->centerTransform);
  const float limit = static_cast<float>(driver.host.screenSize.y) * longestDrag;
  const float way = std::clamp(centre.y - ScreenPointOf(row.node).y, -limit, limit);
  const Vec2 start = centre - Vec2(0, way / 2);
  driver.Down(start);
  driver.MoveOver(start + Vec2(0, way), dragFrames);
  for (int i = 0; i < holdFrames; ++i) driver.Move(start + Vec2(0, way));
  driver.Up();
}

}  // namespace

void ScrollToSong(Driver& driver, const std::string& id) {
  PopupStage& list = VisibleList();
  const auto& carousel = *list.scrollView;
  const auto isStill = [&carousel] { return IsStill(carousel); };
  if (!driver.WaitUntil(isStill, settleTime)) throw Failure("The song list does not come to rest");
  const auto isCentred = [&] { return carousel.currentIndex == list.PlaceOf(id) && isStill(); };
  for (int attempt = 0; attempt < attempts && !isCentred(); ++attempt) {
    DragTowards(driver, list, RowOf(list, id));
    if (!driver.WaitUntil(isStill, settleTime)) break;
  }
  if (!isCentred()) throw Failure("The song list does not stop at " + Describe(id));
}

void ChooseSong(Driver& driver, const std::string& id) {
  ScrollToSong(driver, id);
  const StageUI& row = RowOf(VisibleList(), id);
  // The card takes the tap where its name is; its own buttons lie elsewhere.
  const Node& target = row.nameInfo ? row.nameInfo->node : row.node;
  const Node* top = nullptr;
  const auto isReachable = [&] {
    top = HitTest(ScreenPointOf(target));
    return row.button && top && top->IsWithin(row.button->node);
  };
  if (!driver.WaitUntil(isReachable, reachTime)) {
    throw Failure("The row of " + Describe(id) + " is covered" + (top ? " by " + top->name : ""));
  }
  const Vec2 point = ScreenPointOf(target);
  driver.TapAt(point);
}

}  // namespace nutmeg::driver

#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "scene/kit/basics.h"
#include "ui/lists/ui_dots_indicator.h"
#include "ui/lists/ui_scroll_snap_horizontal.h"
#include "ui/lists/ui_scroll_snap_vertical.h"
#include "ui/lists/ui_tabs.h"

// What scrolls. Each is cut off at its own edges, so size or stretch it.

namespace nutmeg::scene {

/// A column that scrolls. Build its lines under `content`.
Widget<ScrollRect> ScrollList(Parent parent, std::string name, float spacing = theme.gap);

/// Lets `list` fill `content` with copies of `item`.
void ListCopies(ui::GameObjectExtend& list, const Template& item, Node& content);

/// An empty row of page dots, for a carousel or the tabs to fill.
Widget<ui::UIDotsIndicator> Dots(Parent parent, std::string name);

/// For the recipe of a carousel's item: sizes its root, and returns the one child on which to build
/// all that shows.
Node& CarouselItem(Node& root, Vec2 size);

/// Settles with a row at its own centre. It must reach over the middle of the screen.
Widget<ui::UIScrollSnapVertical> VerticalCarousel(Parent parent, std::string name,
                                                  const Template& row, float spacing = theme.gap);
/// Turns a page to a swipe, and has dots along its bottom edge.
Widget<ui::UIScrollSnapHorizontal> HorizontalCarousel(Parent parent, std::string name,
                                                      const Template& page,
                                                      float spacing = theme.gap);

/// Pages of `size` to swipe through, with dots along the bottom edge. Build each page under the
/// `content` of its entry in `itemsList`.
Widget<ui::UITabs> PagedTabs(Parent parent, std::string name, Vec2 size,
                             const std::vector<std::string>& pageNames);

}  // namespace nutmeg::scene

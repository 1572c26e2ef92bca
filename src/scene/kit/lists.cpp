/*
 * Builds scrolling lists, carousels and paged tabs on one masked scroller. Lists and tabs are
 * filled by the caller, while carousels and dots get a hidden sample item through `ListCopies`, to
 * be copied into their content. The order of calls matters: the sample must exist before a
 * carousel can be measured by its size, and a toggle group must exist before a dot looks for it.
 */
#include "scene/kit/lists.h"

#include "scene/kit/behaviours.h"

namespace nutmeg::scene {
namespace {

constexpr float dotsHeight = 32;
/// A carousel's fling dies sooner than a list's, so that the snap is not long in coming.
constexpr float carouselDeceleration = 0.03f;
constexpr float carouselSecondsToAUnit = 0.0012f;
/// How far past a vertical carousel's edges its band reaches, in rows: far enough for a row to be
/// out of sight before it is switched off.
constexpr float bandOverhang = 0.6f;

// The square of 440 is only a starting size. The mask sits on this same node, so it cuts at
// whatever size the caller sets.
ScrollRect& Scroller(Parent parent, std::string name) {
  Node& node = Group(parent, std::move(name)).Sized(theme.contentWidth, theme.contentWidth);
  node.Add<RectMask>();
  return node.Add<ScrollRect>();
}

// `content` must have a layout group: its padding is set here, and `Place` moves the pivot of such
// a node to its top, so that it grows downwards as lines are added.
Widget<ScrollRect> ScrollFromTop(ScrollRect& scroll, Widget<Node> content) {
  scroll.content = content.Across(Anchor::Top);
  scroll.content->Get<LayoutGroup>()->padding = {.bottom = theme.gap, .top = theme.gap};
  return scroll;
}

void BuildDot(Node& dot) {
  dot.SetSize({28, dotsHeight});
  dot.Add<ClickSound>();
  auto& toggle = dot.Add<Toggle>();
  // Found by walking up from the dot, so the dot must be built beneath a node that already has the
  // group.
  toggle.group = dot.GetInParents<ToggleGroup>();
  toggle.offMark =
      Picture(dot, "Off", shapes.circle, theme.muted.WithAlpha(0.45f)).Sized(10, 10)->node;
  toggle.onMark = Rounded(dot, "On", theme.accent, pillRadius).Sized(24, 10)->node;
}

template <class Carousel>
Carousel& AddCarousel(ScrollRect& scroll, const Template& item, Node& content) {
  scroll.content = content;
  // Lets the content move past its ends, so that the first and the last item can come to the
  // centre too.
  scroll.movement = ScrollRect::Movement::Unrestricted;
  scroll.decelerationRate = carouselDeceleration;
  auto& carousel = scroll.node.Add<Carousel>();
  ListCopies(carousel, item, content);
  carousel.centerTransform = Group(scroll, "Centre");
  carousel.timeToTransition = carouselSecondsToAUnit;
  carousel.scaleRotate = 0;
  carousel.localZ = 0;
  return carousel;
}

}  // namespace

Widget<ScrollRect> ScrollList(Parent parent, std::string name, float spacing) {
  ScrollRect& scroll = Scroller(parent, std::move(name));
  return ScrollFromTop(scroll, Column(scroll, "Content", spacing));
}

// The sample is built under the list's own node and switched off. For a carousel that is beside
// the content, but for `Dots` both are the same row, so the row's first child is the hidden sample
// and not a dot.
void ListCopies(ui::GameObjectExtend& list, const Template& item, Node& content) {
  list.item = item.Instantiate(list.node);
  list.item->SetActive(false);
  list.contentRect = content;
}

Widget<ui::UIDotsIndicator> Dots(Parent parent, std::string name) {
  Node& row = Row(parent, std::move(name), 0).Sized(0, dotsHeight);
  row.Add<ToggleGroup>();
  auto& dots = row.Add<ui::UIDotsIndicator>();
  // Comes after the `ToggleGroup` is added to the row, because `BuildDot` looks for it.
  ListCopies(dots, Template("Dot", BuildDot), row);
  return dots;
}

// The root keeps the size that the carousels measure, while the `CanvasGroup` on the body lets all
// that shows fade as one.
Node& CarouselItem(Node& root, Vec2 size) {
  root.SetSize(size);
  Node& body = Group(root, "Body").Stretched();
  body.Add<CanvasGroup>();
  return body;
}

Widget<ui::UIScrollSnapVertical> VerticalCarousel(Parent parent, std::string name,
                                                  const Template& row, float spacing) {
  ScrollRect& scroll = Scroller(parent, std::move(name));
  Node& viewport = Group(scroll, "Viewport");
  Node& content = Column(viewport, "Content", spacing).At(Anchor::Top);
  // Must come before the overhang is worked out, as it creates `carousel.item`.
  auto& carousel = AddCarousel<ui::UIScrollSnapVertical>(scroll, row, content);
  carousel.viewPortTransform = viewport;
  carousel.verticalLayoutGroup = content.Get<VerticalLayoutGroup>();
  carousel.verticalLayoutGroup->padding.top = spacing / 2;
  // For a row 100 high this is 60, and the negative insets below put the two marks 60 outside the
  // top and bottom edges. Being anchored there, they follow when the carousel is resized.
  const float overhang = carousel.item->Size().y * bandOverhang;
  carousel.topTransform = Group(scroll, "Top").At(Anchor::Top, -overhang);
  carousel.bottomTransform = Group(scroll, "Bottom").At(Anchor::Bottom, -overhang);
  carousel.minScale = 0.9f;
  carousel.alphaExtra = 2;
  return carousel;
}

Widget<ui::UIScrollSnapHorizontal> HorizontalCarousel(Parent parent, std::string name,
                                                      const Template& page, float spacing) {
  ScrollRect& scroll = Scroller(parent, std::move(name));
  scroll.horizontal = true;
  scroll.vertical = false;
  Node& content = Row(scroll, "Content", spacing, {0, 0.5f});
  auto& carousel = AddCarousel<ui::UIScrollSnapHorizontal>(scroll, page, content);
  // Otherwise the row would fit itself to its pages and not keep the size of a single page that is
  // set next.
  content.Get<LayoutGroup>()->fitToChildren = false;
  content.SetSize(carousel.item->Size());
  // Up by half the height of the dots, 16, which centres the page in the space above them.
  content.SetAnchoredPosition({0, dotsHeight / 2});
  carousel.dotHelper = Dots(scroll, "Dots").At(Anchor::Bottom);
  carousel.useFastSwipe = true;
  carousel.alphaExtra = 1;
  return carousel;
}

Widget<ui::UITabs> PagedTabs(Parent parent, std::string name, Vec2 size,
                             const std::vector<std::string>& pageNames) {
  ScrollRect& scroll = Widget(Scroller(parent, std::move(name))).Sized(size);
  scroll.horizontal = true;
  scroll.vertical = false;
  scroll.elasticity = 0.25f;
  scroll.content = Group(scroll, "Content").Sized(size);
  Node& strip = Row(*scroll.content, "Pages", 0).Sized(0, size.y);
  // With its pivot at the left, the strip grows to the right as pages join it. It has no spacing,
  // so each page starts one page width after the last.
  strip.SetPivot({0, 0.5f});

  auto& tabs = scroll.node.Add<ui::UITabs>();
  tabs.scrollRect = scroll;
  tabs.contentRectTransform = scroll.content;
  tabs.tabsRectTransform = strip;
  tabs.tabsHorizontalLayoutGroup = strip.Get<HorizontalLayoutGroup>();
  tabs.centerPosition = Group(scroll, "Centre");
  tabs.dotsIndicator = Dots(scroll, "Dots").At(Anchor::Bottom);
  for (const std::string& pageName : pageNames) {
    auto& page = Group(strip, pageName).Sized(size)->Add<ui::TabObj>();
    // Ends 32 above the bottom of the page, so that what is built on it stays clear of the dots.
    page.content = Group(page, "Body").Stretched({.bottom = dotsHeight});
    // Entries follow the order of `pageNames`, so an index into one fits the other.
    tabs.itemsList.emplace_back(page);
  }
  return tabs;
}

}  // namespace nutmeg::scene

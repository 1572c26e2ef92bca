/*
 * Times the frames of a long scrolling list. LongList builds a canvas with a masked view and a
 * tall content node, and a Viewer on the canvas then scrolls it in each frame.
 */
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "support/bench.h"

namespace nutmeg::bench {
namespace {

/// Keeps a list moving, and builds the canvas's triangles as the renderer would.
class Viewer : public Component {
 public:
  Ref<ScrollRect> scroll;
  bool draws = false;

 private:
  void OnUpdate() override {
    // Goes back after 300 units, far short of the end of 500 rows that are each 90 high, so the
    // scrolling never stops there.
    if (scroll->content->AnchoredPosition().y > 300) scroll->SetNormalizedPosition({0, 1});
    scroll->velocity.y = 600;
  }
  void OnLateUpdate() override {
    // Without this, each frame's triangles would be added to those of the last.
    list.Clear();
    if (draws) node.Get<Canvas>()->Draw(list);
  }

  DrawList list;
};

void AddRow(Node& content, int number) {
  Node& row = content.AddChild("Row");
  row.SetSize({440, 90});
  row.Add<Image>();
  row.Add<Button>();
  row.AddChild("Picture").Add<Image>().node.SetSize(Vec2(70));
  row.AddChild("Title").Add<Text>().text = "Song number " + std::to_string(number);
  row.AddChild("Composer").Add<Text>().text = "Traditional";
}

/// A scrolling list of 500 rows, none of them switched off; with argument 1 it is drawn as well.
void LongList(benchmark::State& state) {
  EmptyGame game;
  Node& top = Scene::Root().AddChild("Canvas");
  top.Add<Canvas>();
  Node& view = top.AddChild("View");
  view.Stretch();
  view.Add<RectMask>();
  Node& content = view.AddChild("Content");
  // Anchored and pivoted at its top middle, the content keeps its top edge in place and grows
  // downwards as it fits its rows.
  content.SetAnchors({0.5f, 1}, {0.5f, 1});
  content.SetPivot({0.5f, 1});
  content.Add<VerticalLayoutGroup>().fitToChildren = true;
  for (int i = 0; i < 500; ++i) AddRow(content, i);

  auto& viewer = top.Add<Viewer>();
  viewer.scroll = view.Add<ScrollRect>();
  viewer.scroll->content = content;
  viewer.draws = state.range(0) == 1;
  for (int frame = 0; frame < 120; ++frame) game.host.Step(frameTime);
  MeasureFrames(state, game.host, 0.5);
}
BENCHMARK(LongList)->Arg(0)->Arg(1);

}  // namespace
}  // namespace nutmeg::bench

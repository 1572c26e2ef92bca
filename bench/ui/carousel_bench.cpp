// The song carousel at its largest: 500 rows, dragged, flung and run past its ends by a finger.

#include "engine/app/device.h"
#include "engine/app/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "scene/kit/lists.h"
#include "support/bench.h"

namespace nutmeg::bench {
namespace {

constexpr int rowCount = 500;

/// Each is followed by a second of coasting and snapping.
struct Gesture {
  float pixels;
  int frames;
};
constexpr Gesture gestures[] = {{180, 40}, {400, 4}, {-300, 4}, {-900, 20}, {400, 4}, {400, 4}};

ui::UIScrollSnapVertical& BuildCarousel() {
  Ref<ui::UIScrollSnapVertical> carousel;
  Template("Canvas", [&](Node& canvas) {
    canvas.Add<Canvas>();
    const Template row("Row", [](Node& root) {
      scene::Label(scene::CarouselItem(root, {400, 90}), "Title", "A song").Stretched();
    });
    carousel = scene::VerticalCarousel(canvas, "Songs", row).Sized(440, 760);
  }).Instantiate(Scene::Root());
  for (int i = 0; i < rowCount; ++i) carousel->Add<Text>();
  carousel->UpdateLayout();
  carousel->ScrollTo(0);
  return *carousel;
}

/// The pointer events of a frame, round the gestures again and again.
class Finger {
 public:
  void Act() {
    const Gesture& gesture = gestures[next % std::size(gestures)];
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;
    if (frame == 0) Input::Post({PointerInput::Kind::Down, middle});
    if (frame >= 1 && frame <= gesture.frames) {
      const float done = static_cast<float>(frame) / static_cast<float>(gesture.frames);
      Input::Post({PointerInput::Kind::Move, middle + Vec2(0, gesture.pixels * done)});
    }
    if (frame == gesture.frames + 1) Input::Post({PointerInput::Kind::Up, middle});
    if (++frame == gesture.frames + 60) frame = 0, ++next;
  }

 private:
  std::size_t next = 0;
  int frame = 0;
};

void CarouselOf500Rows(benchmark::State& state) {
  EmptyGame game;
  ui::UIScrollSnapVertical& carousel = BuildCarousel();
  Finger finger;
  for (int frame = 0; frame < 600; ++frame) {
    finger.Act();
    game.host.Step(frameTime);
  }

  std::int64_t allocated = 0;
  double seconds = 0;
  for (auto _ : state) {
    finger.Act();
    const std::int64_t before = AllocationCount();
    const double start = ThreadSeconds();
    game.host.Step(frameTime);
    seconds += ThreadSeconds() - start;
    allocated += AllocationCount() - before;
  }
  if (carousel.currentIndex <= 0) state.SkipWithError("The carousel did not move");
  Report(state, "ms of logic a frame", 1000 * seconds / static_cast<double>(state.iterations()),
         0.5);
  // Each snap starts a tween; nothing asks for fewer.
  state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(CarouselOf500Rows)->Iterations(3000);

}  // namespace
}  // namespace nutmeg::bench

/*
 * Runs an `App` on the headless host and moves it on one frame at a time. The timed runs and the
 * pointer helpers all come down to `Step`, which advances the host by `frameTime`. Exceptions are
 * added up as each `App` ends, and the destructor compares the sum with what the test expected.
 */
#include "support/engine_test.h"

#include "engine/app/input.h"
#include "engine/base/text.h"

namespace nutmeg::test {

EngineTest::EngineTest() {
  host.keepLog = true;
  app = std::make_unique<App>(host);
}

EngineTest::~EngineTest() {
  EndApp();
  EXPECT_EQ(caughtExceptions, expectedExceptions);
  // Warnings and errors are printed only for a failed test.
  if (!HasFailure()) return;
  for (const auto& line : host.LogLines()) {
    if (line.level != LogLevel::Info) Log::WriteToStandardError(line.level, line.text);
  }
}

void EngineTest::EndApp() {
  caughtExceptions += Log::ExceptionCount();
  app.reset();
}

Node& EngineTest::Build(Template::Recipe recipe, std::string name) {
  return Template(std::move(name), std::move(recipe)).Instantiate(Scene::Root());
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) host.Step(frameTime);
}

void EngineTest::RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / frameTime))); }

bool EngineTest::RunUntil(const std::function<bool()>& done, float seconds) {
  // The condition is checked before the time, so one that already holds costs no frame, and one
  // met by the last frame still counts.
  for (double passed = 0; !done(); passed += frameTime) {
    if (passed >= seconds) return false;
    Step();
  }
  return true;
}

void EngineTest::Relaunch() {
  app->Quit();
  KillAndRelaunch();
}

void EngineTest::KillAndRelaunch() {
  EndApp();
  // `EndApp` has destroyed the old `App` by now. Assigning alone would build the new one while the
  // old one still lived.
  app = std::make_unique<App>(host);
}

void EngineTest::PointerDown(Vec2 point) {
  // The point is remembered, because `PointerUp` takes none and lets go where the pointer was
  // last.
  Input::Post({PointerInput::Kind::Down, pointer = point});
  Step();
}

void EngineTest::PointerMove(Vec2 point) {
  Input::Post({PointerInput::Kind::Move, pointer = point});
  Step();
}

void EngineTest::PointerUp() {
  Input::Post({PointerInput::Kind::Up, pointer});
  Step();
}

void EngineTest::TapAt(Vec2 point) {
  PointerDown(point);
  PointerUp();
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
  PointerDown(from);
  for (int i = 1; i <= frames; ++i) {
    // Counting from 1 makes the last move land exactly on `to`. With 10 frames the moves go to
    // 0.1, 0.2 and so on up to 1, and the whole drag takes 12 frames.
    PointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
  PointerUp();
}

int EngineTest::Logged(std::string_view text) const {
  int count = 0;
  // Adds one per line, even if a line contains the text twice.
  for (const auto& line : host.LogLines()) count += Contains(line.text, text);
  return count;
}

}  // namespace nutmeg::test

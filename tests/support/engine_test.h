#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "engine/app/app.h"
#include "engine/app/time.h"
#include "engine/scene/scene.h"
#include "host/common/temporary_folder.h"
#include "host/headless/headless_host.h"

namespace nutmeg::test {

/// A running `App` with an empty scene, on the headless host and a data folder of its own.
/// The test fails if the engine had to catch an exception that it did not expect.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Builds a node under the root as a template does: the first hooks come when it is whole.
  Node& Build(Template::Recipe recipe, std::string name = "Test");
  /// A `T` on a node of its own, which `configure` sets up before its first hook.
  template <class T>
  T& Make(std::function<void(T&)> configure = {}, std::string name = "Test") {
    const auto recipe = [=](Node& node) { Notify(configure, node.Add<T>()); };
    return *Build(recipe, std::move(name)).template Get<T>();
  }

  void Step(int frames = 1);
  /// Steps the number of frames nearest to `seconds`.
  void RunFor(float seconds);
  /// Steps until `done` holds; false when it does not within `seconds`.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 10);

  /// Quits, and starts a new `App` with an empty scene on the same data folder.
  void Relaunch();
  /// The same after a kill: the game is told nothing.
  void KillAndRelaunch();

  /// Pointer events at screen points, each followed by one frame.
  void PointerDown(Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp();
  void TapAt(Vec2 point);
  /// Presses, moves over that many frames, and lets go.
  void Drag(Vec2 from, Vec2 to, int frames = 10);

  /// How many log lines contain `text`.
  int Logged(std::string_view text) const;

  float frameTime = 1.f / 60;
  int expectedExceptions = 0;
  host::TemporaryFolder dataFolder;
  host::HeadlessHost host{dataFolder.Path()};
  std::unique_ptr<App> app;

 private:
  void EndApp();

  Vec2 pointer{0};
  int caughtExceptions = 0;
};

}  // namespace nutmeg::test

/// Expects two vectors to lie within `tolerance` of each other.
#define EXPECT_VEC_NEAR(actual, expected, tolerance)                  \
  EXPECT_LE(glm::length((actual) - (expected)), tolerance) << #actual \
      " is " << testing::PrintToString(actual) << ", not " << testing::PrintToString(expected)

namespace glm {

template <length_t count, class T>
void PrintTo(const vec<count, T>& vector, std::ostream* out) {
  for (length_t i = 0; i < count; ++i) *out << (i ? ", " : "(") << vector[i];
  *out << ")";
}

}  // namespace glm

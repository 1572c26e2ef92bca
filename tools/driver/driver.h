#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/app/app.h"
#include "engine/app/input.h"
#include "engine/base/event.h"
#include "engine/base/random.h"
#include "host/headless/headless_host.h"
#include "scene/game_scene.h"

namespace nutmeg::driver {

/// Something that the driver was asked to do could not be done.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  std::string dataFolder;
  scene::GameOptions game;
  int framesPerSecond = 60;
  std::uint64_t seed = 1;
  /// Called before the launch, to set the device up.
  std::function<void(host::HeadlessHost&)> arrangeDevice;
  std::function<void(const scene::GameOptions&)> buildScene = scene::BuildGameScene;
};

/// One launch of the game on the headless host, and a player's hands: it acts only through input
/// and device events. Points are screen points, from the lower left. Destroying it without `Quit`
/// is killing the game.
class Driver {
 public:
  /// Launches the game and runs its first frame.
  explicit Driver(const DriverOptions& options);

  void Step();
  /// Runs the number of frames nearest to `seconds`, or until the game quits.
  void Wait(double seconds);
  /// Runs until `done` holds; false when it does not within `seconds`.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double seconds);

  // Each of these is followed by one frame. In the background they reach nothing.
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up();
  void Back();
  void TapAt(Vec2 point);
  /// Taps the control of that name or text. Throws `Failure` when it is hidden or covered.
  void Tap(const std::string& nameOrText);
  /// Moves the finger in a line over that many frames.
  void MoveOver(Vec2 to, int frames);

  /// Hands the coming frame a pointer event without running it; for `beforeFrame`.
  void Touch(PointerInput::Kind kind, Vec2 point);
  bool FingerIsDown() const { return fingerIsDown; }
  Vec2 Finger() const { return finger; }

  /// Answers the open file picker with that file, as tapping it would, and runs a frame. Throws
  /// `Failure` when no picker is open or there is no such file.
  void Pick(const std::string& path);
  void SetNetwork(bool on);
  void SetBackground(bool background);
  /// Writes the picture as a PNG file.
  void Shot(const std::string& path);
  /// As closing the window does.
  void Quit() { app->Quit(); }
  bool HasQuit() const { return app->HasQuit(); }

  float FrameTime() const { return frameTime; }
  /// Seconds since the launch, those in the background included.
  double Elapsed() const { return static_cast<double>(frames) * frameTime; }

  host::HeadlessHost host;
  /// The player's whims, apart from the game's own chance.
  RandomStream chance;
  /// Called before each frame: the place for a bot.
  Action beforeFrame;

 private:
  float frameTime;
  std::int64_t frames = 0;
  Vec2 finger{0};
  bool fingerIsDown = false;
  std::unique_ptr<App> app;
};

}  // namespace nutmeg::driver

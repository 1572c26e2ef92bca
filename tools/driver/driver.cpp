/*
 * Launches the game on a headless host and moves it on one frame at a time, so game time passes
 * only through `Step`. Finger actions go through `Touch`, which keeps the finger's place and state
 * in line with the events it posts, and then run a frame. Changes to the network or the background
 * run none by themselves.
 */
#include "driver/driver.h"

#include <cmath>

#include "driver/screen_reader.h"
#include "engine/io/files.h"
#include "engine/render/graphics.h"
#include "host/common/data_folder.h"
#include "host/local/local_services.h"
#include "scene/overlays/file_picker.h"

namespace nutmeg::driver {

using Kind = PointerInput::Kind;

// The device is arranged before the app exists, and the scene is built before the first frame. The
// inverted seed gives the player's stream a different seed from the host's.
Driver::Driver(const DriverOptions& options)
    : host(host::PrepareDataFolder(options.dataFolder), options.seed),
      chance(~options.seed),
      frameTime(1.f / static_cast<float>(options.framesPerSecond)) {
  Notify(options.arrangeDevice, host);
  app = std::make_unique<App>(host);
  scene::GameOptions game = options.game;
  if (!game.services.analytics) game.services = host::LocalServices();
  options.buildScene(game);
  Step();
}

void Driver::Step() {
  Notify(beforeFrame);
  host.Step(frameTime);
  ++frames;
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames: at 60 a second, 0.5 s is 30 frames and 0.005 s is none.
  for (auto left = std::llround(seconds / frameTime); left > 0 && !HasQuit(); --left) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& done, double seconds) {
  // `done` is checked before the first frame and again after the last, so with 0 seconds it is
  // still checked once.
  for (auto left = std::llround(seconds / frameTime); !done(); --left) {
    if (left <= 0 || HasQuit()) return false;
    Step();
  }
  return true;
}

void Driver::Touch(Kind kind, Vec2 point) {
  if (app->IsInBackground() || (kind != Kind::Down && !fingerIsDown)) return;
  // A second press first lifts the finger where it was, so a press never follows another without a
  // lift between.
  if (kind == Kind::Down && fingerIsDown) Input::Post({Kind::Up, finger});
  finger = point;
  fingerIsDown = kind != Kind::Up;
  Input::Post({kind, point});
}

void Driver::Down(Vec2 point) {
  Touch(Kind::Down, point);
  Step();
}

void Driver::Move(Vec2 point) {
  Touch(Kind::Move, point);
  Step();
}

void Driver::Up() {
  Touch(Kind::Up, finger);
  Step();
}

void Driver::Back() {
  if (!app->IsInBackground()) Input::Post(Key::Back);
  Step();
}

void Driver::TapAt(Vec2 point) {
  Down(point);
  Up();
}

void Driver::Tap(const std::string& nameOrText) {
  if (app->IsInBackground()) throw Failure("The game is in the background");
  TapAt(PointOfControl(nameOrText));
}

void Driver::MoveOver(Vec2 to, int frameCount) {
  // Copied, because each `Move` changes `finger`. Over 4 frames the steps lie at 1/4, 1/2, 3/4 and
  // the end.
  const Vec2 from = finger;
  for (int i = 1; i <= frameCount; ++i) {
    Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frameCount)));
  }
}

void Driver::Pick(const std::string& path) {
  scene::FilePickerBrowser* picker = scene::FilePickerBrowser::current.Get();
  if (!picker || !app->IsCovered()) throw Failure("There is no file picker open");
  if (!Files::Exists(path)) throw Failure("There is no file " + path);
  picker->Choose(path);
  Step();
}

void Driver::SetNetwork(bool on) {
  host.network = on ? Reachability::LocalNetwork : Reachability::NotReachable;
}

void Driver::SetBackground(bool background) {
  // Forgets the finger without posting a lift, so a later `Up` or `Move` is dropped until the next
  // `Down`.
  if (background) fingerIsDown = false;
  app->SetBackground(background);
}

void Driver::Shot(const std::string& path) {
  const TexturePtr picture = Graphics::CaptureScreen(true);
  if (!picture) throw Failure("There is no OpenGL ES 3.0 driver to draw with");
  Files::Write(path, picture->ToPng());
}

}  // namespace nutmeg::driver

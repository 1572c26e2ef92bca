#pragma once

#include <memory>
#include <vector>

#include "engine/app/host.h"
#include "engine/base/object.h"

namespace nutmeg::engine {

class Node;
class Scene;
class Template;

/// A part of the engine with one instance to an `App` and a step in its frame; see `App::Get`.
class System {
 public:
  virtual ~System() = default;

  /// The start of a frame. Under a cover too.
  virtual void OnInput() {}
  /// After the tweens. Not under a cover.
  virtual void OnAnimate() {}
  /// After the late updates, before drawing. Under a cover too.
  virtual void OnLayout() {}
  /// The game was covered or sent to the background, or is back.
  virtual void OnPause(bool /*paused*/) {}
};

/// One launch of the game: the scene, the frame, and all class-wide state. One exists at a time.
/// As an `Object` it owns the listeners and tweens that last as long as the launch.
class App final : public Object {
 public:
  explicit App(Host& host);
  /// Ends without a word to the game, as a killed process does; see `Quit`.
  ~App() override;

  /// Throws when there is none.
  static App& Current();
  static bool Exists();

  /// Runs one frame of `seconds`, at most `Time::maxFrameTime`: input and dispatcher; first-frame
  /// calls; updates; routines; tweens and animators; late updates; layout; drawing; end-of-frame
  /// routines; destruction. In the background, or after `Quit`, nothing happens.
  void Step(float seconds);

  void SetBackground(bool background);
  /// Puts another activity in front of the game, in place of any earlier one. The game is told that
  /// it is paused, and its frames, sound and time stop. The cover's own components get input,
  /// updates and drawing; routines and tweens do not run, and its time is `Time::CoverDelta`.
  Node& Cover(const Template& activity);
  /// Destroys the cover and resumes the game.
  void Uncover();
  bool IsInBackground() const { return inBackground; }
  bool IsCovered() const { return cover; }
  bool IsPaused() const { return IsInBackground() || IsCovered(); }

  /// Ends the launch: the components are told, between frames, and the host then closes.
  void Quit();
  bool HasQuit() const { return hasQuit; }

  /// The `App`'s one `T`, made when first asked for. Systems step in the order they were made, and
  /// end in reverse order, after the scene.
  template <std::derived_from<System> T>
  T& Get() {
    static constexpr char key = 0;
    if (System* system = FindSystem(&key)) return static_cast<T&>(*system);
    auto system = std::make_unique<T>();
    return static_cast<T&>(*systems.emplace_back(&key, std::move(system)).system);
  }

  Scene& GetScene() { return *scene; }

  Host& host;

 private:
  struct Slot {
    const void* key;
    std::unique_ptr<System> system;
  };

  System* FindSystem(const void* key) const;
  template <class... Args>
  void StepSystems(void (System::*step)(Args...), Args... args);
  void StepGame(float seconds);
  void StepCover(float seconds);
  void AnnouncePause();
  void FinishQuitting();

  std::vector<Slot> systems;
  std::unique_ptr<Scene> scene;
  Ref<Node> cover;
  bool inBackground = false;
  bool announcedPause = false;
  bool inFrame = false;
  bool wantsToQuit = false;
  bool hasQuit = false;
};

}  // namespace nutmeg::engine

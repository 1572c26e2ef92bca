/*
 * Owns the scene and the systems, and drives them frame by frame for the host. Step runs either
 * the whole game or, while an activity covers it, only the cover's components along with the
 * systems' input and layout steps and the drawing. Pausing and quitting requested during a frame
 * wait until that frame is over, and are announced from the end of Step. One App can exist at a
 * time, and it resets the class-wide values both when it starts and when it ends.
 */
#include "engine/app/app.h"

#include <stdexcept>

#include "engine/app/dispatcher.h"
#include "engine/app/input.h"
#include "engine/app/time.h"
#include "engine/base/random.h"
#include "engine/io/preferences.h"
#include "engine/routine/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

namespace nutmeg::engine {
namespace {

App* current = nullptr;

}  // namespace

App::App(Host& host) : host(host) {
  if (current) throw std::logic_error("Only one App can run at a time.");
  current = this;
  detail::Resettable::ResetAll();
  Log::Begin(&host);
  Random::Stream() = RandomStream(host.RandomSeed());
  Get<RoutineRunner>();
  Get<TweenRunner>();
  scene = std::make_unique<Scene>();
}

App::~App() {
  // Components go while the systems still exist, because they use them on the way out: a disabled
  // Animator removes itself from its runner.
  scene->Clear();
  Expire();
  Dispatcher::Close();
  // Class-wide values may hold clips and textures, which must go before their systems do.
  detail::Resettable::ResetAll();
  Get<TweenRunner>().Clear();
  // Systems go in reverse order of creation, so a later one can still use those made before it.
  // Each leaves the list before it is destroyed, so a search during its destructor cannot find it.
  while (!systems.empty()) {
    const auto last = std::move(systems.back().system);
    systems.pop_back();
  }
  scene.reset();
  Log::Begin(nullptr);
  current = nullptr;
}

App& App::Current() {
  if (!current) throw std::logic_error("No App is running.");
  return *current;
}

bool App::Exists() { return current; }

void App::Step(float seconds) {
  if (inBackground || hasQuit) return;
  // A negative or undefined time counts as 0, and a long stall is cut to the maximum frame time.
  seconds = seconds > 0 ? std::min(seconds, Time::maxFrameTime) : 0;
  inFrame = true;
  Input::BeginFrame();
  if (IsCovered()) {
    StepCover(seconds);
  } else {
    StepGame(seconds);
  }
  scene->DestroyDoomed();
  inFrame = false;
  AnnouncePause();
  if (wantsToQuit) FinishQuitting();
}

// The order matters: animators pose after the tweens and so have the last word on their nodes,
// late updates see those poses, and layout comes right before drawing.
void App::StepGame(float seconds) {
  Time::Advance(seconds);
  StepSystems(&System::OnInput);
  Dispatcher::RunPosted();
  scene->StartComponents(Scene::Root());
  scene->UpdateComponents(Scene::Root());
  Get<RoutineRunner>().ResumeDue();
  Get<TweenRunner>().Advance();
  StepSystems(&System::OnAnimate);
  scene->LateUpdateComponents(Scene::Root());
  StepSystems(&System::OnLayout);
  Guarded([this] { host.DrawFrame(); }, "drawing");
  Get<RoutineRunner>().ResumeAtEndOfFrame();
}

// Game time, routines, tweens and animators stand still here, so the game resumes where it was.
void App::StepCover(float seconds) {
  Time::AdvanceCover(seconds);
  StepSystems(&System::OnInput);
  scene->StartComponents(Scene::CoverRoot());
  scene->UpdateComponents(Scene::CoverRoot());
  scene->LateUpdateComponents(Scene::CoverRoot());
  StepSystems(&System::OnLayout);
  Guarded([this] { host.DrawFrame(); }, "drawing");
}

void App::SetBackground(bool background) {
  inBackground = background;
  AnnouncePause();
}

Node& App::Cover(const Template& activity) {
  if (cover) cover->Destroy();
  Node& node = activity.Instantiate(Scene::CoverRoot());
  cover = node;
  AnnouncePause();
  return node;
}

void App::Uncover() {
  if (!cover) return;
  cover->SetActive(false);
  cover->Destroy();
  cover = nullptr;
  AnnouncePause();
}

// A frame that has begun runs to its end first, as it does before another activity takes over.
void App::AnnouncePause() {
  // Only a change is announced, so callers may call this freely. During a frame it does nothing,
  // as Step calls it again afterwards.
  if (inFrame || hasQuit || announcedPause == IsPaused()) return;
  announcedPause = IsPaused();
  StepSystems(&System::OnPause, announcedPause);
  scene->AnnouncePause(announcedPause);
  if (announcedPause) Preferences::Save();
}

void App::Quit() {
  wantsToQuit = true;
  if (!inFrame) FinishQuitting();
}

void App::FinishQuitting() {
  // Runs once, however often quitting is requested.
  if (std::exchange(hasQuit, true)) return;
  scene->AnnounceQuit();
  Preferences::Save();
}

System* App::FindSystem(const void* key) const {
  for (const Slot& slot : systems) {
    if (slot.key == key) return slot.system.get();
  }
  return nullptr;
}

template <class... Args>
void App::StepSystems(void (System::*step)(Args...), Args... args) {
  // By index: a step may ask for a system that does not exist yet.
  for (std::size_t i = 0; i < systems.size(); ++i) {
    Guarded([&] { (systems[i].system.get()->*step)(args...); });
  }
}

}  // namespace nutmeg::engine

/*
 * Drives the desktop host from outside, in a real window on a virtual display with xdotool as the
 * user's hand, and checks frame timing against a simulated sound device. DesktopTest::Run opens
 * the window, lets a script routine play inside the frame loop and closes it by a signal; the
 * scripts wait in frames, not in seconds. SoundClockTest needs no window: it calls the mixer as a
 * device of a given speed would and feeds the mixer's lead to the frame clock.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

#include "engine/app/device.h"
#include "engine/app/input.h"
#include "engine/app/time.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/sound_device.h"
#include "host/virtual_display.h"
#include "support/engine_test.h"
#include "support/test_sounds.h"

namespace nutmeg::test {
namespace {

/// Frames to wait for what should come at once. Counted, so that a busy machine only makes it
/// longer.
constexpr int patience = 1800;

/// One button, near the top left, that plays a tone.
struct Jukebox : Component {
  void OnCreate() override {
    node.Add<Canvas>();
    source = node.Add<AudioSource>();
    source->SetClip(ClipOf({.seconds = 0.5f}));
    Node& button = node.AddChild("Button");
    button.SetSize({60, 60});
    button.SetAnchoredPosition({-200, 380});
    button.Add<Image>();
    button.Add<Button>().onClick.Add(*this, [this] {
      ++clicks;
      source->Play();
    });
  }
  void OnUpdate() override { backKeys += Input::KeyDown(Key::Back); }
  // Counts the pauses and not the returns, and passes the notice on at once, so that a script can
  // act while the window is hidden.
  void OnApplicationPause(bool paused) override {
    pauses += paused;
    if (paused) Notify(onPause);
  }
  void OnApplicationQuit() override { wasToldToQuit = true; }

  Ref<AudioSource> source;
  Action onPause;
  int clicks = 0, backKeys = 0, pauses = 0;
  bool wasToldToQuit = false;
};

class DesktopTest : public testing::Test {
 protected:
  /// Runs `script` in the real window, and then closes it.
  void Run(const char* soundDriver, const std::function<Routine()>& script) {
    // SDL takes its audio driver from the environment, so both variables are set before the host
    // exists. The disk driver writes the sound to the named file instead of playing it.
    setenv("SDL_AUDIODRIVER", soundDriver, true);
    setenv("SDL_DISKAUDIOFILE", (folder / "sound.raw").c_str(), true);
    host::DesktopHost desktop(folder / "data");
    const App app(desktop);
    jukebox = Scene::Root().AddChild("Jukebox").Add<Jukebox>();
    // Run blocks until the window closes, so the script is started beforehand and moves on with
    // the frames.
    jukebox->StartRoutine(CloseAfter(script()));
    desktop.Run();
    KeepLibrariesLoaded();
    EXPECT_TRUE(jukebox->wasToldToQuit);
    EXPECT_EQ(Log::ExceptionCount(), 0);
  }

  static Routine CloseAfter(Routine script) {
    // The first frame passes before the script begins, so that it acts on a window that is already
    // running.
    co_await NextFrame();
    co_await std::move(script);
    // SDL turns this signal into an ordinary quit event, which is why the component is expected to
    // have been told to quit.
    std::raise(SIGTERM);
  }

  // Gives up after a bounded number of frames and reports a failure without stopping the script,
  // so the window still gets closed. The condition is taken by value, because the routine outlives
  // the call that made it.
  static Routine Await(const char* what, std::function<bool()> done) {
    for (int frames = 0; !done() && frames < patience; ++frames) co_await NextFrame();
    EXPECT_TRUE(done()) << what;
  }

  // In the commands %1 stands for the first window that the search finds. The call blocks until
  // xdotool is done, so its effects are awaited in later frames.
  static void ToWindow(const std::string& commands) {
    EXPECT_EQ(std::system(("xdotool search --name '^Nutmeg$' " + commands).c_str()), 0) << commands;
  }

  Routine UseEverything() {
    EXPECT_EQ(Screen::Size(), Pixels(540, 960));
    // Button 3 comes first and must not count as a click; the total of 2 further down confirms it.
    ToWindow("mousemove --window %1 45 52 click 3 click 1");
    co_await Await("a click", [this] { return jukebox->clicks == 1; });
    co_await Await("the tone's end", [this] { return !jukebox->source->IsPlaying(); });

    ToWindow("windowsize %1 870 480");
    co_await Await("a smaller picture", [] { return Screen::Size() == Pixels(270, 480); });
    // At 870 by 480 the 270 by 480 picture has bars of 300 on both sides. The first click lands in
    // the left bar and does nothing. The second, at 322 - 300 = 22 and 26, is the old point at
    // half the size and hits the button.
    ToWindow("mousemove --window %1 45 52 click 1 mousemove --window %1 322 26 click 1");
    ToWindow("windowfocus --sync %1");
    EXPECT_EQ(std::system("xdotool key Escape"), 0);
    co_await Await("the back key", [this] { return jukebox->backKeys == 1; });
    EXPECT_EQ(jukebox->clicks, 2);

    // The window is shown again from within the pause notice, so the script does not depend on
    // frames coming while it is hidden.
    jukebox->onPause = [] { ToWindow("windowmap %1"); };
    ToWindow("windowunmap %1");
    co_await Await("a spell in the background", [this] { return jukebox->pauses == 1; });
  }

  Routine PlayToTheEnd() {
    jukebox->source->Play();
    co_await Await("the middle", [this] { return jukebox->source->HeardPosition() > 0.2f; });
    co_await Await("the end", [this] { return !jukebox->source->IsPlaying(); });
  }

  VirtualDisplay display;
  host::TemporaryFolder folder;
  Ref<Jukebox> jukebox;
};

TEST_F(DesktopTest, ARealClickOnAButtonIsHeardAndTheWindowActsAsAPhone) {
  Run("disk", [this] { return UseEverything(); });

  // Run has destroyed the host by now, so the recording is finished. It is read as raw floats: the
  // peak must be the tone's own, and more than 1000 loud samples rule out a mere click.
  const Bytes raw = Files::Read(folder / "sound.raw").value();
  const std::span sound(reinterpret_cast<const float*>(raw.data()), raw.size() / sizeof(float));
  EXPECT_NEAR(Peak(sound), 0.5f, 0.01f);
  EXPECT_GT(std::count_if(sound.begin(), sound.end(), [](float s) { return s > 0.25f; }), 1000);
}

TEST_F(DesktopTest, WithoutASoundDeviceItWarnsOnceAndPlaysOn) {
  testing::internal::CaptureStderr();
  Run("none", [this] { return PlayToTheEnd(); });
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr("No sound device"));
  // The first and the last match are at the same place, so there is exactly one warning; the check
  // above rules out that both searches found nothing.
  EXPECT_EQ(log.find("No sound device"), log.rfind("No sound device"));
}

TEST(DesktopStartTest, SaysWhatIsMissing) {
  const host::TemporaryFolder folder;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  const auto saying = [](const char* text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
  };
  EXPECT_THAT([&] { host::DesktopHost(folder.Path()); }, saying("no display"));
  // Nothing can be created below /dev/null, as it is no folder. The display is still missing here,
  // so this also shows that the data folder is reported first.
  EXPECT_THAT([] { host::DesktopHost("/dev/null/data"); }, saying("Cannot keep data"));
}

/// The desktop's frame clock and the mixer, on a make-believe sound device whose clock is off.
class SoundClockTest : public EngineTest, public testing::WithParamInterface<double> {
 protected:
  static constexpr double latency = host::SoundDevice::latency;

  // Calls the mixer as often as the device would in this time: not at all in a short frame, many
  // times in a long one. At a speed of 1.03 the calls come 3 percent closer together.
  void PassTime(double seconds) {
    now += seconds;
    for (; nextBufferAt <= now; nextBufferAt += latency / GetParam()) mixer.Mix(buffer);
  }

  // When the mixer has no lead to offer, the clock is given no sound to follow.
  void RunFrame(double seconds) {
    PassTime(seconds);
    const auto lead = mixer.Lead();
    app->Step(clock.Tick(now, lead ? std::optional(*lead - latency / 2) : std::nullopt));
  }

  Mixer& mixer = app->Get<Mixer>();
  std::vector<float> buffer = std::vector<float>(2 * host::SoundDevice::bufferSamples);
  host::FrameClock clock;
  double now = 0, nextBufferAt = 0;
};

TEST_P(SoundClockTest, WhatIsHeardStaysWithTheFramesThroughASong) {
  auto& music = Make<AudioSource>();
  music.SetClip(LoadAudioClip("tracks/can_can"));
  music.Play();
  // The fixed seed repeats the same uneven frames in each run of the test.
  RandomStream chance(1);
  double runClock = 0;
  for (int frame = 1; frame < 3600; ++frame) {
    if (frame % 500 == 100) {
      // The frames of the pause are left out of runClock, as the song stands still too.
      music.Pause();
      for (int i = 0; i < 20; ++i) RunFrame(frameTime);
      music.UnPause();
    } else if (frame % 500 == 200) {
      app->SetBackground(true);
      PassTime(3);
      // Restarting the clock keeps the 3 seconds in the background out of the next frame's delta.
      clock.Restart(now);
      app->SetBackground(false);
      RunFrame(0);
      runClock += Time::Delta();
    }
    const bool stalls = frame % 500 == 300;
    const double seconds = stalls ? 0.5 : chance.Range(0.012f, 0.022f);
    RunFrame(seconds);
    runClock += Time::Delta();

    ASSERT_NEAR(music.HeardPosition() - latency, runClock, 0.02) << "frame " << frame;
    // The three frames from each full hundred on may catch up after a pause, a return or a stall.
    // The others must stay within 8.1 percent of the time that really passed.
    const bool isSmooth = frame % 100 > 2;
    if (isSmooth) ASSERT_NEAR(Time::Delta() / seconds, 1, 0.081);
  }
}

// The test covers about a minute, in which a device 3 percent fast would drift by some 1.8 seconds
// from an uncorrected clock, against the 0.02 allowed.
INSTANTIATE_TEST_SUITE_P(DeviceSpeeds, SoundClockTest, testing::Values(0.995, 1, 1.03));

}  // namespace
}  // namespace nutmeg::test

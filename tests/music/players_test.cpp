#include <gmock/gmock.h>

#include <set>

#include "core/settings/quality_manager.h"
#include "core/state/game_state_manager.h"
#include "music/music_test.h"
#include "music/players/music_manager.h"
#include "music/players/sound_manager.h"
#include "music/players/spectrum_extend.h"
#include "support/test_server.h"

namespace nutmeg::music {
namespace {

using data::FileStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// A bare switch for the music. SetOn raises the event even when the value stays the same.
struct Switch final : core::SettingToggle {
  bool IsOn() const override { return isOn; }
  // The value is stored before the event is raised, so a listener that asks IsOn sees the new one.
  void SetOn(bool value) { changed(isOn = value); }
  Event<bool>* ChangeEvent() override { return &changed; }

  bool isOn = true;
  Event<bool> changed;
};

/// A slider over eighths of a second.
struct Knob final : core::SettingSlider {
  float Value() const override { return value; }
  void SetValue(float newValue) override { changed(value = newValue); }
  // A raw value of 1 stands for 0.125 seconds, and SetScaleValue(0.25) stores 2.
  float ScaleValue() const override { return value / 8; }
  void SetScaleValue(float seconds) override { SetValue(seconds * 8); }
  void SetMinValue(float) override {}
  void SetMaxValue(float) override {}
  void SetWholeNumbers(bool) override {}
  Event<float>* ChangeEvent() override { return &changed; }

  float value = 0;
  Event<float> changed;
};

class MusicPlayer : public MusicTest {
 protected:
  MusicPlayer() { Launch(); }

  // Separate from the constructor so that a test can build the same scene again after a relaunch.
  void Launch() {
    Make<core::GameStateManager>();
    musicSwitch = Make<Switch>();
    slider = Make<Knob>();
    Make<MusicManager>([this](MusicManager& player) {
      player.musicToggle = musicSwitch;
      player.latencySlider = slider;
      player.defaultClip = Clip("menu", Tone(3));
    });
    MusicManager::OnClipChanged.Add(*app,
                                    [this](const std::string& name) { clips.push_back(name); });
    Step();
  }

  static AudioSource& Source() { return *MusicManager::AudioSourceReal(); }

  MusicManager::OnStarted Record() {
    return [this](bool started) { starts.push_back(started); };
  }

  // Starts a song and waits out its fade-in; 0.75 is the player's full volume. A failed ASSERT
  // leaves only this helper, not the test that called it.
  void PlayAtFullVolume(const std::string& name = "song") {
    MusicManager::Init({}, Clip(name, Tone(8)), true);
    RunFor(1);
    ASSERT_EQ(Source().volume, 0.75f);
  }

  using Report = std::pair<std::string, FileStatus>;
  /// The clip's name and the status.
  Report Load(const std::string& id, const std::string& url, bool autoPlay, bool download) {
    std::vector<Report> reports;
    const auto keep = [&](AudioClipPtr clip, FileStatus status) {
      reports.emplace_back(clip ? clip->name : "", status);
    };
    MusicManager::instance->StartRoutine(MusicManager::Load(keep, id, url, autoPlay, download));
    EXPECT_TRUE(RunUntil([&] { return !reports.empty(); }));
    // The extra half second would reveal a second report. The callback refers to the local list,
    // so reporting has to be over before this returns.
    RunFor(0.5f);
    EXPECT_EQ(reports.size(), 1u);
    return reports.at(0);
  }

  Ref<Switch> musicSwitch;
  Ref<Knob> slider;
  std::vector<bool> starts;
  std::vector<std::string> clips;
};

TEST_F(MusicPlayer, ReportsTheStartOnceThePositionHasPassedTheLatency) {
  MusicManager::Init({}, Clip("song", Tone(8)), false);
  // This request is replaced while it still waits for its delay, so its callback must not run.
  MusicManager::Play([](bool) { ADD_FAILURE() << "replaced before it began"; }, 5, false, 0.5f,
                     0.5f);
  RunFor(0.1f);
  MusicManager::Play(Record(), 2, false, 0.5f, 0.5f);
  RunFor(0.45f);
  // By now 0.55 seconds have passed since the first request but only 0.45 since the second.
  // Silence shows that the delay of half a second counts from the second one.
  EXPECT_FALSE(MusicManager::IsPlaying());

  ASSERT_TRUE(RunUntil([&] { return !starts.empty(); }));
  // The start is at 2 seconds and the latency is 0.125, so the report is due at 2.125, with two
  // frames of leeway. The fade-in has barely begun by then.
  EXPECT_GT(Source().Position(), 2.125f);
  EXPECT_LT(Source().Position(), 2.125f + 2 * frameTime);
  EXPECT_LT(Source().volume, 0.1f);
  RunFor(0.6f);
  EXPECT_EQ(Source().volume, 0.75f);
  EXPECT_THAT(starts, ElementsAre(true));
}

TEST_F(MusicPlayer, GivesUpOnAStartAfterFiveSeconds) {
  MusicManager::Play(Record());
  RunFor(4.9f);
  EXPECT_THAT(starts, IsEmpty());
  RunFor(0.2f);
  EXPECT_THAT(starts, ElementsAre(false));
  EXPECT_EQ(Logged("Play Music failed!"), 1);

  // A loop shorter than the latency never passes it.
  core::GameStateManager::Idle();
  WriteAsset("tracks/blip.wav", Wav(Tone(0.1f)));
  EXPECT_THAT(Load("blip", "", true, false), Pair("", FileStatus::Fail));
  EXPECT_EQ(Logged("Play Music -> wait latency failed!"), 1);
}

TEST_F(MusicPlayer, PausesInPlaceAndResumesWithAFade) {
  PlayAtFullVolume();
  MusicManager::Pause();
  const float position = Source().Position();
  RunFor(1);
  MusicManager::UnPause(1);
  // The fade starts from silence at once. A second later the position is one second past where it
  // paused, so the pause itself took nothing from the song.
  EXPECT_EQ(Source().volume, 0);
  RunFor(1);
  EXPECT_NEAR(Source().Position(), position + 1, 0.02f);
  EXPECT_EQ(Source().volume, 0.75f);
}

TEST_F(MusicPlayer, StopsByWindingDownUnlessPlayedAgain) {
  PlayAtFullVolume();
  int stops = 0;
  // Over 1.5 seconds volume and pitch sink together. Once stopped, both return to their normal
  // values, or the next song would start slow and quiet.
  MusicManager::Stop([&] { ++stops; }, true, 1.5f);
  RunFor(0.75f);
  EXPECT_LT(Source().volume, 0.4f);
  EXPECT_EQ(Source().pitch, Source().volume);
  RunFor(0.8f);
  EXPECT_FALSE(MusicManager::IsPlaying());
  EXPECT_EQ(Source().pitch, 1);
  EXPECT_EQ(Source().volume, 0.75f);

  PlayAtFullVolume();
  MusicManager::Stop([&] { ++stops; }, true, 1.5f);
  RunFor(0.5f);
  // Playing again half a second into the winding down cancels it: the song goes on at normal
  // pitch, and the second stop callback does not run, leaving the count at 1.
  MusicManager::Play();
  RunFor(2);
  EXPECT_TRUE(MusicManager::IsPlaying());
  EXPECT_EQ(Source().pitch, 1);
  EXPECT_EQ(stops, 1);
}

TEST_F(MusicPlayer, TheSwitchSilencesTheSongWithoutStoppingIt) {
  PlayAtFullVolume();
  musicSwitch->SetOn(false);
  RunFor(0.6f);
  EXPECT_EQ(Source().volume, 0);

  // With the switch off, neither a new start nor a fade-in may raise the volume. The start is
  // still reported, because the song runs on silently.
  MusicManager::Play(Record());
  MusicManager::UnPause(0.2f);
  RunFor(1);
  EXPECT_THAT(starts, ElementsAre(true));
  EXPECT_TRUE(MusicManager::IsPlaying());
  EXPECT_EQ(Source().volume, 0);

  musicSwitch->SetOn(true);
  RunFor(0.2f);
  EXPECT_EQ(Source().volume, 0.75f);
}

TEST_F(MusicPlayer, TheLatencyFollowsTheSliderAndIsKept) {
  // The slider itself begins at 0, so the player has moved it to its own latency on starting.
  EXPECT_EQ(slider->ScaleValue(), 0.125f);
  slider->SetScaleValue(0.25f);
  KillAndRelaunch();
  Launch();
  EXPECT_EQ(*MusicManager::latency, 0.25f);

  KillAndRelaunch();
  // Without a slider the latency is 0, even though 0.25 was kept before.
  Make<MusicManager>();
  Step();
  EXPECT_EQ(*MusicManager::latency, 0.f);
  EXPECT_EQ(Logged("latencySlider NOT FOUND!"), 1);
}

TEST_F(MusicPlayer, ChangesSongsByNameAndEndsOnTheLastOneAskedFor) {
  PlayAtFullVolume("first");
  const AudioClipPtr first = Source().Clip();
  // A clip with the name of the current one does not replace it, even though its length differs,
  // but the start is still reported.
  MusicManager::Init(Record(), Clip("first", Tone(1)), true);
  EXPECT_EQ(Source().Clip(), first);

  MusicManager::Init({}, Clip("second", Tone(3)), true);
  // The old clip is still in place after 0.1 seconds, so the third request arrives before the
  // change to the second song. The second therefore does not appear among the changed clips.
  RunFor(0.1f);
  EXPECT_EQ(Source().Clip(), first);
  MusicManager::Init(Record(), Clip("third", Tone(3)), true);
  RunFor(1);
  EXPECT_EQ(Source().Clip()->name, "third");
  EXPECT_THAT(clips, ElementsAre("first", "third"));
  EXPECT_THAT(starts, ElementsAre(true, true));
}

TEST_F(MusicPlayer, LoadsBuiltInAndDeviceSongsAndPlaysThemOnlyInTheMenus) {
  WriteAsset("tracks/anthem.wav", Wav(Tone(3)));
  EXPECT_THAT(Load("anthem", "", true, false), Pair("anthem", FileStatus::Success));
  // Automatic play was asked for, but the game is not in its idle state yet, so the song is only
  // loaded.
  EXPECT_FALSE(MusicManager::IsPlaying());
  EXPECT_THAT(Load("lost", "", true, false), Pair("", FileStatus::NotFound));

  core::GameStateManager::Idle();
  const std::string path = dataFolder / "http songs/mine.wav";
  Files::Write(path, Wav(Tone(61)));
  EXPECT_THAT(Load("mine", path, true, false), Pair("mine", FileStatus::Success));
  EXPECT_TRUE(MusicManager::IsPlaying());
}

TEST_F(MusicPlayer, DownloadsAWebSongOnlyWhenAllowedAndOnline) {
  test::TestServer server;
  const std::string url = server.Serve("/hit.mp3", Wav(Tone(61)));
  std::string status;
  MusicManager::OnLoadingStatus.Add(*app, [&](const std::string& text) { status = text; });

  // Without permission to download, the song counts as not found and the default clip plays
  // instead.
  EXPECT_THAT(Load("hit", url, false, false), Pair("", FileStatus::NotFound));
  EXPECT_EQ(Source().Clip()->name, "menu");
  EXPECT_TRUE(MusicManager::IsPlaying());
  host.network = Reachability::NotReachable;
  EXPECT_THAT(Load("hit", url, false, true), Pair("", FileStatus::NoInternet));
  // The status text is still empty, so neither refused request announced a download.
  EXPECT_EQ(status, "");

  host.network = Reachability::LocalNetwork;
  EXPECT_THAT(Load("hit", url, false, true), Pair("hit", FileStatus::Success));
  EXPECT_EQ(status, "Only one download to play...");

  // Another song takes over first, so that loading hit again has to fetch it anew. It succeeds
  // offline and without a second request, from the copy kept on the device.
  PlayAtFullVolume("other");
  host.network = Reachability::NotReachable;
  EXPECT_THAT(Load("hit", url, false, false), Pair("hit", FileStatus::Success));
  EXPECT_EQ(server.RequestCount("/hit.mp3"), 1);
}

class SoundPlayer : public MusicTest {
 protected:
  SoundPlayer() {
    // The files have to exist before Launch, since the intro plays as soon as the manager starts.
    for (const std::string name : {"sfx_intro", "sfx_click", "kick"}) {
      WriteAsset("Sounds/" + name + ".wav", Wav(Tone(0.5f)));
    }
  }

  void Launch(bool soundOn) {
    toggle = Make<Toggle>();
    toggle->SetOn(soundOn);
    Make<SoundManager>([this](SoundManager& sounds) { sounds.soundToggle = toggle; });
    Step();
  }

  static int Playing() {
    // Counts the players under the manager's node that are sounding, pooled and temporary alike.
    // The word template is needed because the type of player depends on the lambda's argument.
    return std::ranges::count_if(SoundManager::instance->node.Children(), [](const auto& player) {
      return player->template Get<AudioSource>()->IsPlaying();
    });
  }

  Ref<Toggle> toggle;
};

TEST_F(SoundPlayer, UsesThePoolThenPlayersThatGoAwayAgain) {
  Launch(true);
  EXPECT_EQ(Playing(), 1) << "the intro";
  // The intro holds one of the ten pooled players, so nine kicks fill the pool and the tenth gets
  // a temporary player at index 10.
  for (int i = 0; i < 10; ++i) SoundManager::Play("kick");
  EXPECT_EQ(Playing(), 11);
  const Node& players = SoundManager::instance->node;
  EXPECT_EQ(players.Child(10).name, "TempAudio - kick");

  RunFor(0.6f);
  EXPECT_EQ(Playing(), 0);
  SoundManager::instance->TestComboSound();
  EXPECT_EQ(Playing(), 3);
  // Ten children are left, so the temporary player has gone and the three combo sounds fit into
  // the pool.
  EXPECT_EQ(players.ChildCount(), 10);
}

TEST_F(SoundPlayer, IsSilentWhileSwitchedOffAndClicksWhenSwitchedOn) {
  Launch(false);
  SoundManager::Play("kick");
  EXPECT_EQ(Playing(), 0);
  toggle->SetOn(true);
  // The one sound is the click of the switch; the kick asked for while it was off is not made up
  // for.
  EXPECT_EQ(Playing(), 1);
}

TEST_F(SoundPlayer, SkipsTheIntroWhenTheMusicIsOff) {
  // The music player with its switch off has to exist before the sound manager starts, because the
  // intro depends on it.
  Switch& musicSwitch = Make<Switch>();
  musicSwitch.SetOn(false);
  Make<MusicManager>([&](MusicManager& player) { player.musicToggle = musicSwitch; });
  Launch(true);
  EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundPlayer, LooksForAnUnknownNameEachTime) {
  Launch(true);
  SoundManager::Play("late");
  SoundManager::Play("late");
  EXPECT_EQ(Logged("There is no sound file with the name [late]"), 2);
  // A name that was not found is not remembered as missing, so the file is picked up once it
  // exists. It then sounds beside the intro.
  WriteAsset("Sounds/late.wav", Wav(Tone(0.5f)));
  SoundManager::Play("late");
  EXPECT_EQ(Playing(), 2);
}

class BeatPulses : public MusicTest {
 protected:
  void Listen(const std::vector<float>& samples) {
    source = Make<AudioSource>();
    source->SetClip(Clip("song", samples));
    source->Play();
    Make<SpectrumExtend>([this](SpectrumExtend& detector) {
      detector.audioSource = source;
      detector.minValue = 0.05f;
    });
    // Notes the song position of each pulse, so the tests can compare pulses with the samples they
    // wrote.
    SpectrumExtend::OnRhythmHandle.Add(*app, [this] { pulses.push_back(source->Position()); });
  }

  Ref<AudioSource> source;
  std::vector<float> pulses;
};

TEST_F(BeatPulses, ComeWithTheLoudHitsAndNotBetweenThem) {
  std::vector<float> samples = Tone(3);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The first 0.2 seconds of each second stay loud and the rest drops to a tenth.
    if (i % sampleRate > sampleRate / 5) samples[i] *= 0.1f;
  }
  Listen(samples);
  RunFor(2.9f);
  ASSERT_THAT(pulses, testing::Not(IsEmpty()));
  EXPECT_GE(pulses.front(), 0.125f);
  std::set<int> seconds;
  for (const float time : pulses) {
    // The limit of 0.3 leaves 0.1 seconds after the loud part for a late pulse. The set then shows
    // that each of the three seconds had at least one.
    EXPECT_LT(std::fmod(time, 1), 0.3f) << time;
    seconds.insert(static_cast<int>(time));
  }
  EXPECT_THAT(seconds, ElementsAre(0, 1, 2));
}

TEST_F(BeatPulses, RestAfterEachPulseAndAtTheLowestQuality) {
  Listen(Tone(3));
  RunFor(1);
  ASSERT_GT(pulses.size(), 8u);
  // Even a steady tone gives separate pulses, each more than 0.05 seconds after the one before.
  for (std::size_t i = 1; i < pulses.size(); ++i) EXPECT_GT(pulses[i] - pulses[i - 1], 0.05f);

  pulses.clear();
  // The tone is still playing in this second, so the lack of pulses comes from the quality
  // setting.
  core::QualityManager::quality = core::Quality::Low;
  RunFor(1);
  EXPECT_THAT(pulses, IsEmpty());
}

}  // namespace
}  // namespace nutmeg::music

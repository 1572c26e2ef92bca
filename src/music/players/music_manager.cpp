/*
 * Plays songs through one AudioSource and fades its volume between them. Init swaps the clip,
 * fading out an earlier song first; Play starts the source silently, and WaitAudioPlay runs
 * AwaitStart, which watches the position until the song should be heard, then reports and fades
 * in. The static operations reach the source through instance, so OnCreate has to run first.
 * Delayed starts, fades and pitch changes share tweenId, which lets Play end what earlier calls
 * left running.
 */
#include "music/players/music_manager.h"

#include "engine/app/device.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"

namespace nutmeg::music {
namespace {

constexpr char tweenId[] = "AudioSourceReal";
constexpr char latencyKey[] = "latency";
constexpr float latencyEditor = 0.075f;

constexpr float songChangeFade = 0.25f;
constexpr float switchOnFade = 0.125f;
constexpr float switchOffFade = 0.5f;

/// For the source to play, and again for its position to pass the latency.
constexpr double startTimeOut = 5;

}  // namespace

void MusicManager::OnCreate() {
  instance = this;
  // The source must be there from now on: the static methods test only instance and then use the
  // source directly.
  if (!audioSourceReal) audioSourceReal = node.GetOrAdd<AudioSource>();
}

void MusicManager::OnFirstFrame() {
  if (musicToggle) {
    musicToggle->OnChangedAction(*this, [](bool isOn) {
      // Switching off only silences the song, which plays on, so switching on picks it up further
      // along.
      isOn ? FadeIn({}, MaxVolume(), switchOnFade) : FadeOut({}, switchOffFade);
    });
  }
  if (latencySlider) {
    FollowLatencySlider();
  } else {
    Log::Warning("[MusicManager] latencySlider NOT FOUND!");
  }
}

void MusicManager::FollowLatencySlider() {
  switch (Device::Info().platform) {
    case Platform::Android:
      latency = Preferences::GetFloat(latencyKey, latencyAndroid);
      break;
    case Platform::IOS:
      latency = Preferences::GetFloat(latencyKey, latencyIOS);
      break;
    case Platform::Editor:
      latency = Preferences::GetFloat(latencyKey, latencyEditor);
      break;
    default:
      break;
  }
  // Set before the handler is attached, so that showing the value does not save it as the player's
  // choice.
  latencySlider->SetScaleValue(latency);
  latencySlider->OnChangedAction(*this, [this](float) {
    latency = latencySlider->ScaleValue();
    Preferences::SetFloat(latencyKey, latency);
    Preferences::Save();
  });
}

AudioSource* MusicManager::AudioSourceReal() {
  return instance ? instance->audioSourceReal.Get() : nullptr;
}

float MusicManager::MaxVolume() { return instance ? instance->maxVolume : 1; }

// Without a switch this is true while MayBeHeard is false, so the two are not interchangeable:
// songs then count as on but are not faded in.
bool MusicManager::IsOn() { return !instance || !instance->musicToggle || instance->MayBeHeard(); }

bool MusicManager::MayBeHeard() const { return musicToggle && musicToggle->IsOn(); }

bool MusicManager::IsPlaying() { return instance && instance->audioSourceReal->IsPlaying(); }

AudioClipPtr MusicManager::AudioClip() { return instance ? instance->audioClip : nullptr; }

void MusicManager::SetAudioClip(AudioClipPtr clip) {
  // Clips are told apart by name. The new one is stored before the event, so a listener that asks
  // AudioClip() gets it.
  if (!instance || !clip || (AudioClip() && AudioClip()->name == clip->name)) return;
  instance->audioClip = clip;
  OnClipChanged(clip->name);
}

void MusicManager::Init(OnStarted actionOnDone, AudioClipPtr clip, bool autoPlay,
                        float /*fadeTime*/) {
  if (!instance) return;
  if (!clip) return Notify(actionOnDone, false);

  // Both lambdas copy what they use, because a fade can put them off until Init has returned.
  const auto start = [=] {
    autoPlay && !IsPlaying() ? Play(actionOnDone) : Notify(actionOnDone, true);
  };
  const auto change = [=] {
    SetAudioClip(clip);
    AudioSourceReal()->SetClip(clip);
    start();
  };
  if (!AudioClip()) return change();
  if (AudioClip()->name == clip->name) return start();

  // Left to run, the earlier change would start its song and so end this one's fade.
  instance->songChange.Kill();
  // When the source is not playing or its volume is 0, `change` runs inside this call.
  instance->songChange = instance->FadeToStop(change, false, songChangeFade);
}

void MusicManager::Play(OnStarted actionOnDone, float time, bool loop, float fadeTime,
                        float audioSourceRealDelay) {
  if (!instance) return;
  KillTweens(tweenId);
  const auto start = [=] {
    AudioSource& source = *instance->audioSourceReal;
    source.SetPosition(time);
    source.loop = loop;
    // Silent until AwaitStart fades it in. The pitch is reset as well, because a killed fade or
    // SetPitch may have left it changed.
    source.volume = 0;
    source.pitch = 1;
    source.Play();
    WaitAudioPlay(actionOnDone, time, fadeTime);
  };
  if (audioSourceRealDelay <= 0) return start();
  DelayedCall(*instance, audioSourceRealDelay, start).Unscaled().Id(tweenId);
}

void MusicManager::WaitAudioPlay(OnStarted actionOnDone, float time, float fadeTime) {
  if (!instance) return;
  instance->startWait.Stop();
  instance->startWait =
      instance->StartRoutine(instance->AwaitStart(std::move(actionOnDone), time, fadeTime));
}

// Waits twice, for up to startTimeOut each: first for the source to play, then for its position.
// Started at 10 seconds with a latency of 0.1, it reports once the position is beyond 10.1. A
// failure reports false and skips the fade-in.
Routine MusicManager::AwaitStart(OnStarted actionOnDone, float time, float fadeTime) {
  const auto fail = [&](std::string_view reason) {
    Log::Error(reason);
    Notify(actionOnDone, false);
  };
  for (const double mark = Time::Now(); !audioSourceReal->IsPlaying();) {
    if (Time::Now() - mark > startTimeOut) co_return fail("Play Music failed!");
    co_await NextFrame();
  }
  for (const double mark = Time::Now(); audioSourceReal->Position() <= time + latency;) {
    if (Time::Now() - mark > startTimeOut) co_return fail("Play Music -> wait latency failed!");
    co_await NextFrame();
  }
  Notify(actionOnDone, true);
  if (MayBeHeard()) FadeTo(maxVolume, fadeTime);
}

void MusicManager::Pause() {
  if (instance) instance->audioSourceReal->Pause();
}

void MusicManager::UnPause(float fadeTime) {
  if (!instance) return;
  // Zeroed before the sound resumes, so that FadeTo climbs from silence.
  if (fadeTime > 0) instance->audioSourceReal->volume = 0;
  if (instance->MayBeHeard()) instance->FadeTo(MaxVolume(), fadeTime);
  instance->audioSourceReal->UnPause();
}

void MusicManager::Stop(Action actionOnDone, bool pitch, float fadeTime) {
  if (instance) instance->FadeToStop(std::move(actionOnDone), pitch, fadeTime);
}

Tween MusicManager::FadeToStop(Action actionOnDone, bool pitch, float fadeTime) {
  AudioSource& source = *audioSourceReal;
  // With no time to fade or nothing audible, the source stops at once. The next test then covers
  // both this and a source that was not playing: the callback runs immediately and the Tween is
  // empty.
  const bool isSudden = fadeTime == 0 || source.volume == 0;
  if (isSudden) source.Stop();
  if (!source.IsPlaying()) {
    Notify(actionOnDone);
    return {};
  }
  return FadeTo(0, fadeTime)
      .OnStep([&source, pitch] {
        if (pitch) source.pitch = source.volume;
      })
      .OnComplete([&source, actionOnDone] {
        source.pitch = 1;
        source.volume = MaxVolume();
        source.Stop();
        // Comes last so that the callback finds the source stopped; the start in Init plays only
        // then.
        Notify(actionOnDone);
      });
}

void MusicManager::FadeIn(Action actionOnDone, float volume, float fadeTime) {
  if (!instance) return;
  KillTweens(*instance->audioSourceReal);
  if (instance->MayBeHeard())
    instance->FadeTo(volume, fadeTime).OnComplete(std::move(actionOnDone));
}

// Has no MayBeHeard test, as the switch calls this just when music has been turned off.
void MusicManager::FadeOut(Action actionOnDone, float fadeTime) {
  if (!instance) return;
  KillTweens(*instance->audioSourceReal);
  instance->FadeTo(0, fadeTime).OnComplete(std::move(actionOnDone));
}

void MusicManager::SetPitch(float pitch, float timeAnim, Action actionOnDone,
                            std::function<void(float)> onUpdate) {
  if (!instance) return;
  AudioSource& source = *instance->audioSourceReal;
  if (timeAnim <= 0) {
    source.pitch = pitch;
    return;
  }
  KillTweens(source);
  Animate(source, source.pitch, pitch, timeAnim)
      .Unscaled()
      .Id(tweenId)
      .OnStep([&source, onUpdate] {
        // Steps run after SetPitch has returned, when the instance may be gone, so it is tested
        // again.
        if (instance && instance->MayBeHeard()) Notify(onUpdate, source.volume);
      })
      .OnComplete(std::move(actionOnDone));
}

Tween MusicManager::FadeTo(float volume, float fadeTime) {
  // Starts from the present volume, so a fade that replaces another goes on from the level
  // reached.
  return Animate(*audioSourceReal, audioSourceReal->volume, volume, fadeTime).Id(tweenId);
}

}  // namespace nutmeg::music

#pragma once

#include <functional>
#include <string>

#include "core/settings/setting_controls.h"
#include "data/files/file_status.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace nutmeg::music {

/// The one music player: it plays the song of a run and the previews of the song list.
///
/// The operations act on `instance` and do nothing without one. Times are in seconds, and any
/// callback may be empty. The music switch is the only mute: songs start at volume 0, and fade in
/// only while the switch is there and on.
class MusicManager final : public Component {
 public:
  using OnLoaded = std::function<void(AudioClipPtr, data::FileStatus)>;
  using OnStarted = std::function<void(bool)>;

  /// When empty, the source on this node.
  Ref<AudioSource> audioSourceReal;
  /// Plays when a song has no id or cannot be had.
  AudioClipPtr defaultClip;
  Ref<core::SettingToggle> musicToggle;
  Ref<core::SettingSlider> latencySlider;
  float maxVolume = 0.75f;
  /// The latency of a player who has not moved the slider.
  float latencyAndroid = 0.125f;
  float latencyIOS = 0.1f;

  static inline ClassWide<Ref<MusicManager>> instance;
  /// How long sound takes to reach the player's ear. It follows the slider; 0 without one.
  static inline ClassWide<float> latency;
  /// With the new clip's name.
  static inline ClassWide<Event<const std::string&>> OnClipChanged;
  /// A text for the loading screen, when a song must be downloaded first.
  static inline ClassWide<Event<const std::string&>> OnLoadingStatus;

  /// Null without an instance.
  static AudioSource* AudioSourceReal();
  static float MaxVolume();
  /// True unless there is a music switch and it is off.
  static bool IsOn();
  static bool IsPlaying();

  /// The clip last put on the source. Another clip of the same name does not replace it.
  static AudioClipPtr AudioClip();
  static void SetAudioClip(AudioClipPtr clip);

  /// Puts the song `fileId` on the source: built in when `fileUrl` is empty, from the cache or by
  /// download when it is a web address, else from that path. `autoPlay` counts only in the menus.
  /// An empty id plays the default clip and reports nothing.
  static Routine Load(OnLoaded actionOnDone, std::string fileId, std::string fileUrl,
                      bool autoPlay = true, bool downloadToPlay = false);

  /// Puts `clip` on the source, after fading another song out. A change that is still fading is
  /// dropped for this one, and never reports. The fades have fixed lengths, whatever `fadeTime`.
  static void Init(OnStarted actionOnDone, AudioClipPtr clip, bool autoPlay,
                   float fadeTime = 0.25f);

  /// Loads the built-in sound `fileName` and passes it to `Init`.
  static Routine DoPlay(std::string fileName, bool autoPlay, OnStarted onDone = {});

  /// Starts at `time` after an unscaled delay, reports when the position has passed `time` plus
  /// the latency, then fades in. Earlier starts and fades end here, without reporting.
  static void Play(OnStarted actionOnDone = {}, float time = 0, bool loop = true,
                   float fadeTime = 0.5f, float audioSourceRealDelay = 0);
  /// The waiting half of `Play`.
  static void WaitAudioPlay(OnStarted actionOnDone, float time, float fadeTime);

  static void Pause();
  static void UnPause(float fadeTime);
  /// With `pitch`, the song slows down as it fades.
  static void Stop(Action actionOnDone = {}, bool pitch = false, float fadeTime = 0.25f);

  /// Never reports while the music is switched off.
  static void FadeIn(Action actionOnDone, float volume, float fadeTime);
  /// The song plays on, silently.
  static void FadeOut(Action actionOnDone, float fadeTime);
  /// `onUpdate` receives the volume at each step.
  static void SetPitch(float pitch, float timeAnim = 0, Action actionOnDone = {},
                       std::function<void(float)> onUpdate = {});

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void FollowLatencySlider();
  bool MayBeHeard() const;
  Tween FadeTo(float volume, float fadeTime);
  /// The fade, when one is needed.
  Tween FadeToStop(Action actionOnDone, bool pitch, float fadeTime);
  Routine AwaitStart(OnStarted actionOnDone, float time, float fadeTime);

  AudioClipPtr audioClip;
  RoutineHandle startWait;
  Tween songChange;
};

}  // namespace nutmeg::music

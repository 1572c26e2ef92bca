#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"

namespace nutmeg::music {

/// Plays the built-in sound effects by name, on a pool of players. When all of them are busy, an
/// effect gets a player of its own for as long as it lasts.
class SoundManager final : public Component {
 public:
  /// When off there is no pool either, and each effect is read on its first use.
  bool loadAllSoundsAtStart = true;
  std::string soundPath = "Sounds";
  /// Played on the first frame, unless sound or music is switched off.
  std::string soundIntro = "sfx_intro";
  /// Without one, the sound is always on.
  Ref<Toggle> soundToggle;
  /// The number of players in the pool.
  int soundObjTempList = 10;
  /// Where the players are made: the component's own node, from its creation.
  Ref<Node> parrentTransform;

  static inline ClassWide<Ref<SoundManager>> instance;

  /// Plays the effect once. An unknown name is only logged.
  static void Play(const std::string& fileName);
  /// Reads every sound of a built-in folder (by default `soundPath`). The first of a name wins.
  static void LoadAllSounds(std::string path = {});
  /// On a free player of the pool, or else as `PlayClipAt`.
  static void PlayTemp(const AudioClipPtr& clip, bool setPos = false, Vec3 pos = {});
  /// On a player of its own, which is removed afterwards.
  static void PlayClipAt(const AudioClipPtr& clip, bool setPos = false, Vec3 pos = {});

  void InitSoundObjTempList();
  void ToggleSound(bool isOn);
  void UIPlay(const std::string& fileName) { Play(fileName); }
  /// Plays every known effect at once.
  void TestComboSound();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  static inline ClassWide<std::unordered_map<std::string, AudioClipPtr>> allSounds;
  static inline ClassWide<std::vector<Ref<AudioSource>>> soundObjList;
};

}  // namespace nutmeg::music

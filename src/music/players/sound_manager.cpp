/*
 * Plays sound effects by name from a class-wide table of clips, filled on the first frame or one
 * name at a time. `Play` finds or reads the clip, `PlayTemp` gives it to an idle pooled player,
 * and `PlayClipAt` makes a temporary player when none is idle. `OnCreate` has to come first, as
 * `Play` does nothing without `instance`.
 */
#include "music/players/sound_manager.h"

#include "engine/base/log.h"
#include "engine/io/resources.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "music/players/music_manager.h"

namespace nutmeg::music {
namespace {

constexpr char TAG[] = "[SoundManager] ";

void Warn(const std::string& text) { Log::Warning(TAG + text); }

AudioSource& AddPlayer(std::string name) {
  const SoundManager* sounds = SoundManager::instance.Get();
  Node& parent = sounds && sounds->parrentTransform ? *sounds->parrentTransform : Scene::Root();
  return parent.AddChild(std::move(name)).Add<AudioSource>();
}

void PlayOn(AudioSource& player, const AudioClipPtr& clip, bool setPos, Vec3 pos) {
  if (setPos) player.node.SetPosition(pos);
  player.PlayOneShot(clip);
}

}  // namespace

void SoundManager::OnCreate() {
  instance = this;
  parrentTransform = node;
}

void SoundManager::OnFirstFrame() {
  if (loadAllSoundsAtStart) {
    LoadAllSounds();
    InitSoundObjTempList();
  }
  if (soundToggle) {
    soundToggle->onValueChanged.Add(*this, &SoundManager::ToggleSound);
  } else {
    Warn(" soundToggle NULL");
  }
  // Last, so that the intro finds the table and the pool ready.
  if (MusicManager::IsOn()) Play(soundIntro);
}

void SoundManager::LoadAllSounds(std::string path) {
  if (path.empty() && instance) path = instance->soundPath;
  const std::vector<std::string> names = Resources::List(path);
  if (names.empty()) Log::Error("[LoadAllSounds] " + path + " is not correct!?");
  for (const std::string& name : names) {
    if (allSounds.contains(name)) continue;
    if (AudioClipPtr clip = LoadAudioClip(path + "/" + name))
      allSounds.emplace(name, std::move(clip));
  }
}

void SoundManager::InitSoundObjTempList() {
  // Each call appends, so a second one with the default of 10 would leave 20 entries.
  for (int i = 0; i < soundObjTempList; ++i) soundObjList.emplace_back(AddPlayer("SoundObj"));
}

void SoundManager::Play(const std::string& fileName) {
  if (!instance || fileName.empty()) return;
  if (instance->soundToggle && !instance->soundToggle->IsOn()) return;

  if (!allSounds.contains(fileName)) {
    AudioClipPtr clip = LoadAudioClip(instance->soundPath + "/" + fileName);
    // A failed read leaves no entry, so the next call for the name tries and warns again.
    if (!clip) {
      return Warn(" There is no sound file with the name [" + fileName +
                  "] in any of the Resources folders.\n Check that the spelling of the fileName "
                  "(without the extension) is correct or if the file exists in under a Resources "
                  "folder");
    }
    allSounds.emplace(fileName, std::move(clip));
  }
  PlayTemp(allSounds.at(fileName));
}

void SoundManager::PlayTemp(const AudioClipPtr& clip, bool setPos, Vec3 pos) {
  if (!clip) return;
  for (const Ref<AudioSource>& player : soundObjList) {
    if (player && !player->IsPlaying()) return PlayOn(*player, clip, setPos, pos);
  }
  PlayClipAt(clip, setPos, pos);
}

void SoundManager::PlayClipAt(const AudioClipPtr& clip, bool setPos, Vec3 pos) {
  if (!clip) return;
  AudioSource& player = AddPlayer("TempAudio - " + clip->name);
  PlayOn(player, clip, setPos, pos);
  // Unscaled, so that slowing or pausing game time does not keep the player past the clip's
  // length.
  DelayedCall(player, clip->Length(), [&player] { player.node.Destroy(); }).Unscaled();
}

void SoundManager::ToggleSound(bool isOn) {
  // `Play` asks the toggle too, so the click is heard only if the toggle already reads as on.
  if (isOn) Play("sfx_click");
}

void SoundManager::TestComboSound() {
  // Each name is already in the table, so `Play` inserts nothing while the loop walks over it.
  for (const auto& [name, clip] : allSounds) Play(name);
}

}  // namespace nutmeg::music

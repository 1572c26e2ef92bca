/*
 * Stops the clock and the music around an ad, with two class-wide flags that carry what `Pause`
 * found over to `Resume`.
 */
#include "services/ads/ad_pause.h"

#include "engine/app/time.h"
#include "engine/audio/audio_source.h"
#include "music/players/music_manager.h"

namespace nutmeg::services {

void AdPause::Pause() {
  Time::SetScale(0);
  AudioSource* music = music::MusicManager::AudioSourceReal();
  // A second pause keeps what the first one found.
  if (!pausedByAd) musicPausedByAd = music && music->IsPlaying();
  if (music && musicPausedByAd) music->Pause();
  pausedByAd = true;
}

void AdPause::Resume() {
  if (!pausedByAd) return;
  // Pauses are not counted: after two calls of `Pause`, one resume restarts everything.
  pausedByAd = false;
  Time::SetScale(1);
  AudioSource* music = music::MusicManager::AudioSourceReal();
  if (music && musicPausedByAd) music->UnPause();
  musicPausedByAd = false;
}

}  // namespace nutmeg::services
